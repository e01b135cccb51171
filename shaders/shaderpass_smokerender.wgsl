// The smoke scene's picture: a ray march through the packed density from a camera that circles
// the volume, a grey term for the smoke itself and the light of four coloured beams scattered
// by it.

struct Camera {
    view_proj: mat4x4<f32>,
}

struct ShaderParams {
    shader_function: i32,
    time: f32,
    x: f32,
}

// World-to-beam matrices: each beam runs along the z axis of its own frame.
struct Zeltras {
    zeltra1_transform: mat4x4<f32>,
    zeltra2_transform: mat4x4<f32>,
    zeltra3_transform: mat4x4<f32>,
    zeltra4_transform: mat4x4<f32>,
    zeltra1_color: vec3<f32>,
    zeltra2_color: vec3<f32>,
    zeltra3_color: vec3<f32>,
    zeltra4_color: vec3<f32>,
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

@group(0) @binding(0) var smoke: texture_3d<u32>;
@group(1) @binding(0) var<uniform> camera: Camera;
@group(1) @binding(1) var<uniform> shader_params: ShaderParams;
@group(2) @binding(0) var<uniform> zeltras: Zeltras;

const STEPS_END: i32 = 300;
const STEPS_START: i32 = 50;
const STEP: f32 = 0.5;
const ALPHA: f32 = 0.02;
const ZELTRA_STRENGTH: f32 = 3.0;

@vertex
fn vs_main(model: VertexInput, instance: InstanceInput) -> VertexOutput {
    let model_matrix = mat4x4<f32>(
        instance.model_matrix_0,
        instance.model_matrix_1,
        instance.model_matrix_2,
        instance.model_matrix_3,
    );
    var out: VertexOutput;
    out.clip_position = camera.view_proj * model_matrix * vec4<f32>(model.position, 1.0);
    out.clip_position.z = 0.0;
    out.tex_coords = model.tex_coords + instance.tex_offset;
    return out;
}

// Trilinear density over the cell at floor(coords), from the one texel that packs its eight
// corners; `grid` is the texture's extent. Cells outside the grid hold no smoke: what an
// out-of-range load returns is up to the implementation, and the picture must not depend on
// it. Skipping the load there also saves more than the test costs. A texel of eight zeros,
// most of the grid, has nothing to interpolate.
fn sample(coords: vec3<f32>, grid: vec3<i32>) -> f32 {
    let c0 = vec3<i32>(floor(coords));
    if (any(c0 < vec3<i32>(0)) || any(c0 >= grid)) {
        return 0.0;
    }
    let texel = textureLoad(smoke, c0, 0);
    if (all(texel == vec4<u32>(0u))) {
        return 0.0;
    }
    let a = unpack2x16float(texel.x);
    let b = unpack2x16float(texel.y);
    let e = unpack2x16float(texel.z);
    let g = unpack2x16float(texel.w);
    let f = fract(coords);
    let s00 = mix(a.x, a.y, f.x);
    let s01 = mix(b.x, b.y, f.x);
    let s10 = mix(e.x, e.y, f.x);
    let s11 = mix(g.x, g.y, f.x);
    let s0 = mix(s00, s10, f.y);
    let s1 = mix(s01, s11, f.y);
    return mix(s0, s1, f.z);
}

// The first and last i for which the sample start + i * dir (i from 1 to STEPS_END - STEPS_START)
// may lie in the box [0, grid), a step wider on each side than the box gives: the march reaches
// its samples by adding steps, which strays from start + i * dir by far less than a step. An
// empty range has its first above its last.
fn samples_in_grid(start: vec3<f32>, dir: vec3<f32>, grid: vec3<f32>) -> vec2<i32> {
    let count = f32(STEPS_END - STEPS_START);
    // On an axis the ray runs parallel to, the whole march is between the faces or none of it.
    let parallel = dir == vec3<f32>(0.0);
    let between = (start >= vec3<f32>(0.0)) & (start < grid);
    let step_dir = select(dir, vec3<f32>(1.0), parallel);
    let to_low = -start / step_dir;
    let to_high = (grid - start) / step_dir;
    let reach = select(vec3<f32>(-1.0), vec3<f32>(count + 2.0), between);
    let near = select(min(to_low, to_high), -reach, parallel);
    let far = select(max(to_low, to_high), reach, parallel);
    let enter = max(max(near.x, near.y), near.z);
    let leave = min(min(far.x, far.y), far.z);
    let first = clamp(floor(enter) - 1.0, 1.0, count + 1.0);
    let last = clamp(ceil(leave) + 1.0, 0.0, count);
    return vec2<i32>(i32(first), i32(last));
}

fn rotation_z(theta: f32) -> mat3x3<f32> {
    return mat3x3<f32>(
        vec3<f32>(cos(theta), sin(theta), 0.0),
        vec3<f32>(-sin(theta), cos(theta), 0.0),
        vec3<f32>(0.0, 0.0, 1.0),
    );
}

fn rotation_y(theta: f32) -> mat3x3<f32> {
    return mat3x3<f32>(
        vec3<f32>(cos(theta), 0.0, -sin(theta)),
        vec3<f32>(0.0, 1.0, 0.0),
        vec3<f32>(sin(theta), 0.0, cos(theta)),
    );
}

// Light around the beam's axis, bounded near it.
fn zeltra(position: vec3<f32>) -> f32 {
    return abs(1.0 / max(0.11, length(position.xy) - 0.1)) * ZELTRA_STRENGTH;
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let uv = in.tex_coords * vec2<f32>(16.0 / 9.0, 1.0);
    let d = vec3<i32>(textureDimensions(smoke));

    var beam1 = 0.0;
    var beam2 = 0.0;
    var beam3 = 0.0;
    var beam4 = 0.0;
    var ambient = 0.0;

    // The eye circles the volume's vertical axis at radius 70, 13 voxels up, looking at the
    // axis and tilted 0.4 radians upwards.
    let r_z = rotation_z(shader_params.time);
    let r_y = rotation_y(-0.4);
    let dir = r_z * (r_y * (normalize(vec3<f32>(1.5, uv.x, uv.y)) * STEP));
    let start = r_z * vec3<f32>(-70.0, 0.0, 13.0) + vec3<f32>(f32(d.x / 2), f32(d.y / 2), 0.0) + f32(STEPS_START) * dir;

    // Read once: uniform reads inside the loop cost twice the time on a software rasteriser.
    let transform1 = zeltras.zeltra1_transform;
    let transform2 = zeltras.zeltra2_transform;
    let transform3 = zeltras.zeltra3_transform;
    let transform4 = zeltras.zeltra4_transform;

    // Only samples in the grid can meet smoke, and only samples in smoke add light: the others
    // would add zeros. Up to the grid the march still steps by additions, so every sample lies
    // where the whole march of STEPS_END - STEPS_START samples puts it, bit for bit.
    let samples = samples_in_grid(start, dir, vec3<f32>(d));
    var p = start;
    for (var i = 1; i < samples.x; i++) {
        p = p + dir;
    }
    for (var i = samples.x; i <= samples.y; i++) {
        p = p + dir;
        let s0 = sample(p, d) * STEP * ALPHA;
        if (s0 != 0.0) {
            let point = vec4<f32>(p, 1.0);
            beam1 += s0 * zeltra((transform1 * point).xyz);
            beam2 += s0 * zeltra((transform2 * point).xyz);
            beam3 += s0 * zeltra((transform3 * point).xyz);
            beam4 += s0 * zeltra((transform4 * point).xyz);
            ambient += 0.2 * s0;
        }
    }

    let color = vec3<f32>(ambient)
        + max(vec3<f32>(0.0), zeltras.zeltra1_color - (1.0 - beam1))
        + max(vec3<f32>(0.0), zeltras.zeltra2_color - (1.0 - beam2))
        + max(vec3<f32>(0.0), zeltras.zeltra3_color - (1.0 - beam3))
        + max(vec3<f32>(0.0), zeltras.zeltra4_color - (1.0 - beam4));
    return vec4<f32>(color, 1.0);
}
