// Reads the camera and parameter uniforms of a scene bind group and writes them out as pixels:
// pixel i of the one-row target holds value i in red. Values 0-15 are view_proj column by
// column, 16-20 the five ShaderParams fields (shader_function as a float).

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

@group(0) @binding(0) var<uniform> camera: Camera;
@group(0) @binding(1) var<uniform> shader_params: ShaderParams;

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) @interpolate(flat) column0: vec4<f32>,
    @location(1) @interpolate(flat) column1: vec4<f32>,
    @location(2) @interpolate(flat) column2: vec4<f32>,
    @location(3) @interpolate(flat) column3: vec4<f32>,
}

// The camera is visible to the vertex stage only, so it travels to the fragments as flat values.
@vertex
fn vs_main(@location(0) position: vec3<f32>) -> VertexOutput {
    var out: VertexOutput;
    out.clip_position = vec4<f32>(position.xy, 0.0, 1.0);
    out.column0 = camera.view_proj[0];
    out.column1 = camera.view_proj[1];
    out.column2 = camera.view_proj[2];
    out.column3 = camera.view_proj[3];
    return out;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let i = u32(in.clip_position.x);
    var values = array<f32, 21>(
        in.column0.x, in.column0.y, in.column0.z, in.column0.w,
        in.column1.x, in.column1.y, in.column1.z, in.column1.w,
        in.column2.x, in.column2.y, in.column2.z, in.column2.w,
        in.column3.x, in.column3.y, in.column3.z, in.column3.w,
        f32(shader_params.shader_function), shader_params.time, shader_params.x, shader_params.transition,
        shader_params.x2);
    return vec4<f32>(values[min(i, 20u)], 0.0, 0.0, 1.0);
}
