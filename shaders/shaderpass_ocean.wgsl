// Ocean: a narrow camera drifting and rolling over the panoramic environment picture, each
// pixel's direction found by an inverse gnomonic projection.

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
// The same picture again, for the shared layout; not read.
@group(2) @binding(0) var t2: texture_2d<f32>;
@group(2) @binding(1) var s2: sampler;

const PI: f32 = 3.1415926536;
const HALF_PI: f32 = PI * 0.5;
// Radians per screen unit across and up: a narrow view, magnified.
const FOV = vec2<f32>(0.002, 0.0075);

@vertex
fn vs_main(model: VertexInput, instance: InstanceInput) -> VertexOutput {
    let model_matrix = mat4x4<f32>(instance.model_matrix_0, instance.model_matrix_1,
                                   instance.model_matrix_2, instance.model_matrix_3);
    var out: VertexOutput;
    out.tex_coords = model.tex_coords;
    out.clip_position = camera.view_proj * model_matrix * vec4<f32>(model.position, 1.0);
    return out;
}

// Longitude and latitude, in radians, of the point `coord` on the plane tangent to the sphere
// at `lookat`. They serve as texture coordinates as they are: the sampler's Repeat and
// MirrorRepeat decide what each shows.
fn project(coord: vec2<f32>, lookat: vec2<f32>, fov: vec2<f32>) -> vec2<f32> {
    let q = coord * fov * vec2<f32>(PI, HALF_PI);
    let rho = length(q);
    let a = atan(rho);
    let longitude = lookat.x
        + atan2(q.x * sin(a), rho * cos(lookat.y) * cos(a) - q.y * sin(lookat.y) * sin(a)) + PI;
    let latitude = asin(cos(a) * sin(lookat.y) + q.y * sin(a) * cos(lookat.y) / rho) + HALF_PI;
    return vec2<f32>(longitude, latitude);
}

// Turns a vector anticlockwise by `angle`.
fn rotation(angle: f32) -> mat2x2<f32> {
    return mat2x2<f32>(cos(angle), sin(angle), -sin(angle), cos(angle));
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let t = shader_params.time * 0.3;
    let roll = 0.2 * sin(6.0 * t);
    // 16:9 screen units, rolled.
    let c = rotation(roll) * (in.tex_coords * vec2<f32>(16.0, 9.0));
    // Drifts towards increasing longitude, weaving, and bobs between latitudes -0.2 and 0.
    let lookat = vec2<f32>(0.33 * t + 0.1 * sin(7.0 * t + 1.0) - 0.2, 0.1 * cos(5.0 * t) - 0.1);
    let dir = project(c, lookat, FOV);
    return vec4<f32>(textureSample(t1, s1, dir).rgb, 1.0);
}
