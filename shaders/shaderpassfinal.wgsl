// Final composition: the new picture over the old one through the current transition, with
// the beat's radial blur and a brightness offset, stretched onto the window's surface.

struct Camera {
    view_proj: mat4x4<f32>,
}

struct ShaderParams {
    shader_function: i32,
    time: f32,
    x: f32,
    transition: f32,
    x2: f32,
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
// Bound for the layout's sake; nothing here draws in perspective.
@group(1) @binding(0) var<uniform> camera: Camera;
@group(1) @binding(1) var<uniform> shader_params: ShaderParams;
@group(2) @binding(0) var texture_old: texture_2d<f32>;
@group(2) @binding(1) var sampler_old: sampler;

@vertex
fn vs_main(model: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    out.tex_coords = vec2<f32>((model.tex_coords.x - 1.0) * -0.5, (model.tex_coords.y + 1.0) * 0.5);
    // Half a turn in the screen plane, which the flipped texture coordinates above undo.
    out.clip_position = vec4<f32>(-model.position.x, -model.position.y, model.position.z, 1.0);
    return out;
}

// Every read of a picture: one plain sample with the blur off, else nine taps scaled about
// the centre, brightened by 1 + x2 and made opaque.
fn texture_radialblur(t: texture_2d<f32>, s: sampler, uv: vec2<f32>) -> vec4<f32> {
    let amount = shader_params.x2;
    if (amount == 0.0) {
        return textureSample(t, s, uv);
    }
    var sum = vec3<f32>(0.0);
    for (var i = -4; i <= 4; i++) {
        let tap = (uv - vec2<f32>(0.5)) * (f32(i) * amount + 1.0) + vec2<f32>(0.5);
        sum += textureSample(t, s, tap).rgb * (1.0 / 9.0);
    }
    return vec4<f32>(sum * (1.0 + amount), 1.0);
}

fn fade_transition(uv: vec2<f32>) -> vec4<f32> {
    let t = clamp(shader_params.transition, 0.0, 1.0);
    return t * texture_radialblur(texture_new, sampler_new, uv)
        + (1.0 - t) * texture_radialblur(texture_old, sampler_old, uv);
}

// The new picture pushes in from the right while the old one leaves to the left. Both parts
// are sampled everywhere and weighted, so sampling stays in uniform control flow.
fn slide_transition(uv: vec2<f32>) -> vec4<f32> {
    let s = 1.0 - smoothstep(0.0, 1.0, shader_params.transition);
    let uv1 = uv - vec2<f32>(s, 0.0);
    let uv2 = uv1 + vec2<f32>(1.0, 0.0);
    let first = texture_radialblur(texture_new, sampler_new, uv1) * step(0.0, uv1.x);
    let second = texture_radialblur(texture_old, sampler_old, uv2) * (1.0 - step(1.0, uv2.x));
    return first + second;
}

// An eyelid closing towards the middle row on the old picture and opening on the new one.
fn blink_transition(uv: vec2<f32>) -> vec4<f32> {
    let y = 1.0 - abs(2.0 * uv.y - 1.0) + 0.1 * cos(2.0 * uv.x - 1.0);
    let progress = shader_params.transition;
    let f = abs(smoothstep(0.0, 1.0, progress) - 0.5) * 2.0;
    let fade = f * smoothstep(0.75 - f, 1.0 - f, y);
    if (progress < 0.5) {
        return texture_radialblur(texture_old, sampler_old, uv) * fade;
    }
    return texture_radialblur(texture_new, sampler_new, uv) * fade;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    var color = vec4<f32>(0.0);
    switch shader_params.shader_function {
        case 0: { color = texture_radialblur(texture_new, sampler_new, in.tex_coords); }
        case 1: { color = fade_transition(in.tex_coords); }
        case 2: { color = slide_transition(in.tex_coords); }
        case 3: { color = blink_transition(in.tex_coords); }
        default: {}
    }
    return color + vec4<f32>(shader_params.x);
}
