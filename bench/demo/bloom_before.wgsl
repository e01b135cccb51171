// The bolts' bloom as it was before its weights became constants, its samples took level 0 and
// the pixels inside a bolt were spared the blur: the same picture at more cost. Kept for
// scene_shader_bench to measure shaders/shaderpass_starwars2.wgsl against.
//
// Bolts, second pass: a wide blur of the first pass's picture, strongly amplified and added to
// the sharp picture, so the bolts saturate and glow.

struct Camera {
    view_proj: mat4x4<f32>,
}

struct ShaderParams {
    shader_function: i32,
    time: f32,
    x: f32,
    transition: f32,
}

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) tex_coords: vec2<f32>,
}

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) tex_coords: vec2<f32>,
}

@group(0) @binding(0) var texture_new: texture_2d<f32>;
@group(0) @binding(1) var sampler_new: sampler;
// Bound for the shared layout; nothing of them is read.
@group(1) @binding(0) var<uniform> camera: Camera;
@group(1) @binding(1) var<uniform> shader_params: ShaderParams;
@group(2) @binding(0) var texture_old: texture_2d<f32>;
@group(2) @binding(1) var sampler_old: sampler;

// The tap spacing is set in texels of the render size, whatever size the picture has.
const RENDER_SIZE = vec2<f32>(1920.0, 1080.0);
const mSize = 17;
const kSize = 8;
const sigma = 7.0;

@vertex
fn vs_main(model: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    out.tex_coords = vec2<f32>((model.tex_coords.x - 1.0) * -0.5, (model.tex_coords.y + 1.0) * 0.5);
    // Half a turn in the screen plane, which the flipped texture coordinates above undo.
    out.clip_position = vec4<f32>(-model.position.x, -model.position.y, model.position.z, 1.0);
    return out;
}

// 0.39894 is 1 / sqrt(2 pi): the normal density of width sigma, in taps.
fn normal_density(offset: f32) -> f32 {
    return 0.39894 * exp(-0.5 * offset * offset / (sigma * sigma)) / sigma;
}

// 17 x 17 taps 2.2 texels apart, weighted by an unnormalised table whose first and last entries
// are 0, so the result is a darkened blur. The outer ring of taps, weighted 0, is not sampled.
fn gauss(uv: vec2<f32>) -> vec3<f32> {
    var kernel: array<f32, mSize>;
    for (var k = 0; k < kSize; k++) {
        let weight = normal_density(f32(k));
        kernel[kSize + k] = weight;
        kernel[kSize - k] = weight;
    }

    let c = uv * RENDER_SIZE;
    var sum = vec3<f32>(0.0);
    for (var j = 1 - kSize; j < kSize; j++) {
        for (var i = 1 - kSize; i < kSize; i++) {
            let tap = (c + 2.2 * vec2<f32>(f32(i), f32(j))) / RENDER_SIZE;
            let weight = kernel[kSize + j] * kernel[kSize + i];
            sum += weight * textureSample(texture_new, sampler_new, tap).rgb;
        }
    }
    return sum;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let g = gauss(in.tex_coords);
    let s = textureSample(texture_new, sampler_new, in.tex_coords);
    return vec4<f32>(5.0 * g, 1.0) + 10.0 * s;
}
