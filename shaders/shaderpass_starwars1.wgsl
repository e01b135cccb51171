// Bolts, first pass: every instance of the model in flat blue or red, alternating by instance,
// into a picture that the second pass blurs.

struct Camera {
    view_proj: mat4x4<f32>,
}

// Declared for the shared layout; the colours depend on nothing in it.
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

@group(0) @binding(0) var<uniform> camera: Camera;
@group(0) @binding(1) var<uniform> shader_params: ShaderParams;

@vertex
fn vs_main(model: VertexInput, instance: InstanceInput, @builtin(instance_index) instance_index: u32) -> VertexOutput {
    let model_matrix = mat4x4<f32>(instance.model_matrix_0, instance.model_matrix_1,
                                   instance.model_matrix_2, instance.model_matrix_3);
    var out: VertexOutput;
    // Only the instance's parity reaches the fragment: 1 for odd instances, 0 for even ones.
    out.tex_coords = vec2<f32>(f32(instance_index % 2u), 0.0);
    out.clip_position = camera.view_proj * model_matrix * vec4<f32>(model.position, 1.0);
    return out;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    var colour = vec3<f32>(1.0, 0.1, 0.1);
    if (in.tex_coords.x < 0.5) {
        colour = vec3<f32>(0.1, 0.2, 1.0);
    }
    return vec4<f32>(colour, 1.0);
}
