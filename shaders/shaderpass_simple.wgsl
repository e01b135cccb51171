// Composite: the full-screen quad, or a smaller copy of it placed by its instance, showing a
// mix of two pictures by the transition's progress.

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
}

@group(0) @binding(0) var t1: texture_2d<f32>;
@group(0) @binding(1) var s1: sampler;
@group(1) @binding(0) var<uniform> camera: Camera;
@group(1) @binding(1) var<uniform> shader_params: ShaderParams;
@group(2) @binding(0) var t2: texture_2d<f32>;
@group(2) @binding(1) var s2: sampler;

@vertex
fn vs_main(model: VertexInput, instance: InstanceInput) -> VertexOutput {
    let model_matrix = mat4x4<f32>(instance.model_matrix_0, instance.model_matrix_1,
                                   instance.model_matrix_2, instance.model_matrix_3);
    var out: VertexOutput;
    // From the quad's own corners, so every placement shows the whole picture upright:
    // (0, 0) at its top-left corner, (1, 1) at its bottom-right.
    out.tex_coords = vec2<f32>((model.tex_coords.x + 1.0) * 0.5, (model.tex_coords.y - 1.0) * -0.5);
    out.clip_position = camera.view_proj * model_matrix * vec4<f32>(model.position, 1.0);
    return out;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let t = clamp(shader_params.transition, 0.0, 1.0);
    return t * textureSample(t1, s1, in.tex_coords) + (1.0 - t) * textureSample(t2, s2, in.tex_coords);
}
