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
// Entry k weighs the taps at offset k - kSize: 0.39894 x exp(-0.5 x j^2 / sigma^2) / sigma for
// sigma = 7.0 taps, 0.39894 being 1 / sqrt(2 pi); the first and last entries are 0. Not
// normalised, so the blur is darkened.
const kernel = array<f32, mSize>(
    0.0, 0.03456704877, 0.03947051517, 0.04415909198, 0.04840657127, 0.05199066306, 0.05471208154,
    0.05641284038, 0.05699142857, 0.05641284038, 0.05471208154, 0.05199066306, 0.04840657127,
    0.04415909198, 0.03947051517, 0.03456704877, 0.0);

@vertex
fn vs_main(model: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    out.tex_coords = vec2<f32>((model.tex_coords.x - 1.0) * -0.5, (model.tex_coords.y + 1.0) * 0.5);
    // Half a turn in the screen plane, which the flipped texture coordinates above undo.
    out.clip_position = vec4<f32>(-model.position.x, -model.position.y, model.position.z, 1.0);
    return out;
}

// 17 x 17 taps 2.2 texels apart; the outer ring, weighted 0, is not sampled. With pixel centres
// on texel centres, each tap's bilinear footprint is a texel pair of its own on each axis, apart
// from its neighbours' pairs: folding taps into fewer filtered samples would read other texels
// and change the picture. The picture has one level, so level 0 is what an implicit level
// would read, without the derivatives.
fn gauss(uv: vec2<f32>) -> vec3<f32> {
    let c = uv * RENDER_SIZE;
    var sum = vec3<f32>(0.0);
    for (var j = 1 - kSize; j < kSize; j++) {
        for (var i = 1 - kSize; i < kSize; i++) {
            let tap = (c + 2.2 * vec2<f32>(f32(i), f32(j))) / RENDER_SIZE;
            let weight = kernel[kSize + j] * kernel[kSize + i];
            sum += weight * textureSampleLevel(texture_new, sampler_new, tap, 0.0).rgb;
        }
    }
    return sum;
}

// Every tap adds a weight >= 0 times a texel >= 0, so the blur is at least its middle tap, which
// reads the sharp sample's texel. Where that tap and the sharp term reach 1 on every channel
// already (inside a bolt), the 8-bit target clamps whatever the other taps would add.
const MIDDLE_TAP_BLOOM = 5.0 * kernel[kSize] * kernel[kSize];

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let s = textureSampleLevel(texture_new, sampler_new, in.tex_coords, 0.0);
    let least = vec4<f32>(MIDDLE_TAP_BLOOM * s.rgb, 1.0) + 10.0 * s;
    if (all(least.rgb >= vec3<f32>(1.0))) {
        return least;
    }
    return vec4<f32>(5.0 * gauss(in.tex_coords), 1.0) + 10.0 * s;
}
