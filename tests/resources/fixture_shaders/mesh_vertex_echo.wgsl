// Writes every vertex's eight floats, as the vertex layout delivered them, into pixel
// vertex_index of two 4 x 1 float targets.

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) tex_coords: vec2<f32>,
    @location(2) normal: vec3<f32>,
};

struct Echo {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) @interpolate(flat) first: vec4<f32>,
    @location(1) @interpolate(flat) second: vec4<f32>,
};

struct Targets {
    @location(0) first: vec4<f32>,
    @location(1) second: vec4<f32>,
};

const target_width: f32 = 4.0;

@vertex
fn vs_main(vertex: VertexInput, @builtin(vertex_index) index: u32) -> Echo {
    var out: Echo;
    out.clip_position = vec4<f32>((f32(index) + 0.5) / target_width * 2.0 - 1.0, 0.0, 0.0, 1.0);
    out.first = vec4<f32>(vertex.position, vertex.tex_coords.x);
    out.second = vec4<f32>(vertex.tex_coords.y, vertex.normal);
    return out;
}

@fragment
fn fs_main(echo: Echo) -> Targets {
    return Targets(echo.first, echo.second);
}
