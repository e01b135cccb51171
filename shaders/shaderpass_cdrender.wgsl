// Spinning discs: every instance of the full-screen quad becomes a ring with a hole, a grey hub
// and a rainbow band that darkens with distance.

struct Camera {
    view_proj: mat4x4<f32>,
}

struct ShaderParams {
    shader_function: i32,
    time: f32,
    x: f32,
}

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) tex_coords: vec2<f32>,
}

struct InstanceInput {
    @location(5) model_matrix_0: vec4<f32>,
    @location(6) model_matrix_1: vec4<f32>,
    @location(7) model_matrix_2: vec4<f32>,
    @location(8) model_matrix_3: vec4<f32>,
    @location(9) tex_offset: vec2<f32>,
    @location(10) dot: f32,
}

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) tex_coords: vec2<f32>,
    @location(1) dot: f32,
}

@group(0) @binding(0) var<uniform> camera: Camera;
@group(0) @binding(1) var<uniform> shader_params: ShaderParams;

@vertex
fn vs_main(model: VertexInput, instance: InstanceInput) -> VertexOutput {
    let model_matrix = mat4x4<f32>(instance.model_matrix_0, instance.model_matrix_1,
                                   instance.model_matrix_2, instance.model_matrix_3);
    var out: VertexOutput;
    out.tex_coords = model.tex_coords + instance.tex_offset;
    out.clip_position = camera.view_proj * model_matrix * vec4<f32>(model.position, 1.0);
    out.dot = instance.dot;
    return out;
}

// The compact HSV to RGB conversion at hue h, pale and bright.
fn rainbow(h: f32) -> vec3<f32> {
    let saturation = 0.5;
    let value = 1.0;
    let k = vec4<f32>(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
    let p = abs(fract(vec3<f32>(h) + k.xyz) * 6.0 - k.www);
    return value * mix(k.xxx, clamp(p - k.xxx, vec3<f32>(0.0), vec3<f32>(1.0)), saturation);
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let uv = in.tex_coords;
    let r = length(uv);
    let outer = 1.0 - step(1.0, r);
    let band = step(0.25, r);
    let inner = step(0.1, r);
    if (inner * outer < 0.5) {
        discard;
    }

    let d = in.dot;
    let angle = atan2(uv.y, uv.x) + shader_params.time;
    // Four bright lobes whose sharpness changes around the disc and from disc to disc.
    let c = pow((sin(4.0 * angle) + 1.0) / 2.0, (sin(2.0 * d + 2.0 * angle) + 1.0) * 3.0);
    let colour = rainbow((0.6 - c) + sin(angle) + 2.0 * d);
    // The position's w holds 1 / clip w here: discs beyond w = 10 fade out. The hub does not.
    let fade = clamp(10.0 * in.clip_position.w, 0.0, 1.0);
    let band_colour = c * colour + (1.0 - c) * vec3<f32>(0.12, 0.11, 0.1);
    let hub_grey = 0.4 + 0.3 * c;
    return vec4<f32>(fade * outer * band * band_colour + (1.0 - band) * inner * hub_grey, 1.0);
}
