// Draws one quad per instance record, placed by its model matrix and coloured by its
// tex_offset (red, green) and dot (blue, from -1..1 to 0..1).

struct InstanceInput {
    @location(5) model_matrix_0: vec4<f32>,
    @location(6) model_matrix_1: vec4<f32>,
    @location(7) model_matrix_2: vec4<f32>,
    @location(8) model_matrix_3: vec4<f32>,
    @location(9) tex_offset: vec2<f32>,
    @location(10) dot: f32,
};

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) colour: vec4<f32>,
};

@vertex
fn vs_main(@location(0) corner: vec2<f32>, instance: InstanceInput) -> VertexOutput {
    let model_matrix = mat4x4<f32>(instance.model_matrix_0, instance.model_matrix_1,
                                   instance.model_matrix_2, instance.model_matrix_3);
    var out: VertexOutput;
    out.clip_position = model_matrix * vec4<f32>(corner, 0.0, 1.0);
    out.colour = vec4<f32>(instance.tex_offset, instance.dot * 0.5 + 0.5, 1.0);
    return out;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    return in.colour;
}
