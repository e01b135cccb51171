// The smoke volume's simulation, one step per dispatch: inject, diffuse, project (a Jacobi
// iteration of the pressure on every step), advect, pack the density for the ray march, and
// the extra steps that add a shape. Each dispatch reads one set of volumes and writes the other.

struct ShaderParams {
    step: i32,
    delta_time: f32,
    time: f32,
    x: f32,
}

@group(0) @binding(0) var input_texture: texture_3d<f32>;
@group(0) @binding(1) var input_poisson: texture_3d<f32>;
@group(0) @binding(2) var output_texture: texture_storage_3d<rgba32float, write>;
@group(0) @binding(3) var output_poisson: texture_storage_3d<r32float, write>;
@group(0) @binding(4) var output_packed: texture_storage_3d<rgba32uint, write>;
@group(1) @binding(0) var<uniform> shader_params: ShaderParams;

// textureDimensions(input_texture), read once per invocation: border() runs for every load,
// 14 to 22 times in one, and the query is far from free on a software rasteriser.
var<private> grid: vec3<i32>;

const pi = 3.14159265359;
const DIFFUSION = 5.0;
const SCALE = 1.0;

// A heart, ten rows of nine; row 0 is the top.
const letter = array<i32, 90>(
    0, 0, 1, 0, 0, 0, 1, 0, 0,
    0, 1, 1, 1, 0, 1, 1, 1, 0,
    0, 1, 1, 1, 1, 1, 1, 1, 0,
    1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1,
    0, 1, 1, 1, 1, 1, 1, 1, 0,
    0, 1, 1, 1, 1, 1, 1, 1, 0,
    0, 0, 1, 1, 1, 1, 1, 0, 0,
    0, 0, 0, 1, 1, 1, 0, 0, 0,
    0, 0, 0, 0, 1, 0, 0, 0, 0,
);

// 1.0 when edge1 <= x < edge2.
fn step2(edge1: f32, edge2: f32, x: f32) -> f32 {
    return step(edge1, x) * (1.0 - step(edge2, x));
}

// 1.0 inside the grid less its outermost layer. The multiplication also discards whatever an
// out-of-range load returns, which is the implementation's choice.
fn border(coords: vec3<i32>) -> f32 {
    let d = vec3<f32>(grid);
    let c = vec3<f32>(coords);
    return step2(1.0, d.x - 1.0, c.x) * step2(1.0, d.y - 1.0, c.y) * step2(1.0, d.z - 1.0, c.z);
}

// Velocity and density; the walls and everything beyond read as still air rising at 5 voxels
// per second, and nothing anywhere sinks or rises slower than that.
fn load(coords: vec3<i32>) -> vec4<f32> {
    let v = border(coords) * textureLoad(input_texture, coords, 0);
    return vec4<f32>(v.x, v.y, max(v.z, 5.0), v.w);
}

fn load_poisson(coords: vec3<i32>) -> f32 {
    return border(coords) * textureLoad(input_poisson, coords, 0).r;
}

fn trilinear_sample(coords: vec3<f32>) -> vec4<f32> {
    let c0 = vec3<i32>(floor(coords));
    let c1 = c0 + vec3<i32>(1, 1, 1);
    let f = fract(coords);
    let s00 = mix(load(vec3<i32>(c0.x, c0.y, c0.z)), load(vec3<i32>(c1.x, c0.y, c0.z)), f.x);
    let s01 = mix(load(vec3<i32>(c0.x, c0.y, c1.z)), load(vec3<i32>(c1.x, c0.y, c1.z)), f.x);
    let s10 = mix(load(vec3<i32>(c0.x, c1.y, c0.z)), load(vec3<i32>(c1.x, c1.y, c0.z)), f.x);
    let s11 = mix(load(vec3<i32>(c0.x, c1.y, c1.z)), load(vec3<i32>(c1.x, c1.y, c1.z)), f.x);
    let s0 = mix(s00, s10, f.y);
    let s1 = mix(s01, s11, f.y);
    return mix(s0, s1, f.z);
}

fn divergence(loaded: array<vec4<f32>, 7>) -> f32 {
    return (loaded[1].x - loaded[2].x + loaded[3].y - loaded[4].y + loaded[5].z - loaded[6].z) / 3.0;
}

fn poisson(loaded: array<vec4<f32>, 7>, loaded_poisson: array<f32, 7>) -> f32 {
    let p = loaded_poisson;
    return (p[1] + p[2] + p[3] + p[4] + p[5] + p[6] - divergence(loaded)) / 6.0;
}

fn diffuse(loaded: array<vec4<f32>, 7>) -> vec4<f32> {
    let dt = shader_params.delta_time;
    let k = dt * DIFFUSION;
    let k0 = 1.0 - dt * 0.2;
    let l = loaded;
    return (l[0] * k0 + ((k * (l[1] + l[2] + l[3] + l[4] + l[5] + l[6])) / 6.0) * SCALE) / (1.0 + k);
}

fn project_velocity(loaded: array<vec4<f32>, 7>, loaded_poisson: array<f32, 7>) -> vec3<f32> {
    let p = loaded_poisson;
    return loaded[0].xyz - vec3<f32>((p[1] - p[2]) * 0.5, (p[3] - p[4]) * 0.5, (p[5] - p[6]) * 0.5);
}

// Semi-Lagrangian: the value that the flow brings here within one frame. `v` is what load()
// returns for coords, loaded already.
fn advect(coords: vec3<i32>, v: vec4<f32>) -> vec4<f32> {
    let back = vec3<f32>(coords) - v.xyz * shader_params.delta_time * SCALE;
    return trilinear_sample(back);
}

// About z.
fn rotation(theta: f32) -> mat3x3f {
    return mat3x3f(
        vec3<f32>(cos(theta), sin(theta), 0.0),
        vec3<f32>(-sin(theta), cos(theta), 0.0),
        vec3<f32>(0.0, 0.0, 1.0),
    );
}

// -1 on the edges (e thick) of the box |p1| <= 2b, 1 elsewhere.
fn cube(p1: vec3<i32>, b: vec3<i32>, e: i32) -> i32 {
    let p = abs(p1) - b;
    let q = b - p;
    let thin = vec3<i32>(q < vec3<i32>(e));
    if (all(p <= b) && thin.x + thin.y + thin.z >= 2) {
        return -1;
    }
    return 1;
}

fn density(coords: vec3<i32>) -> f32 {
    return load(coords).w;
}

// Step 0: three jets at the floor around the middle, pushing smoke inwards and up.
fn inject(coords: vec3<i32>, d: vec3<i32>, centre_value: vec4<f32>) -> vec4<f32> {
    let c = vec3<f32>(f32(d.x) / 2.0, f32(d.y) / 2.0, 1.0);
    let position = vec3<f32>(coords);
    let q1 = c + rotation(2.0) * vec3<f32>(30.0, 0.0, 0.0);
    let q2 = c + rotation(2.0 / 3.0 * pi + 2.0) * vec3<f32>(30.0, 0.0, 0.0);
    let q3 = c + rotation(4.0 / 3.0 * pi + 2.0) * vec3<f32>(30.0, 0.0, 0.0);
    let m = min(min(distance(position, q1), distance(position, q2)), distance(position, q3));
    let outside = step(3.0, m);
    let v = (c - position) * 10.0 + vec3<f32>(0.0, 0.0, 150.0) + vec3<f32>(10.0 * sin(10.0 * shader_params.time));
    return centre_value * outside + vec4<f32>(v, 1.5) * (1.0 - outside);
}

// Step 6: density for the cube's edges, or for the heart when x is set.
fn shape_density(coords: vec3<i32>, d: vec3<i32>) -> f32 {
    let centre = d / 2;
    if (shader_params.x < 0.5) {
        if (cube(coords - centre + vec3<i32>(0, 0, 10), vec3<i32>(7, 7, 7), 3) < 0) {
            return 30.0 * shader_params.delta_time;
        }
        return 0.0;
    }
    // Integer division truncates toward zero, so each bitmap cell but the first covers two voxels.
    let h = (coords - centre + vec3<i32>(-30, 0, 30)) / 2;
    if (h.x >= 0 && h.x < 9 && h.y == 0 && h.z >= 0 && h.z < 10) {
        return 0.3 * f32(letter[(9 - h.z) * 9 + h.x]);
    }
    return 0.0;
}

// The eight densities of the cell at coords, as the ray march's trilinear sample reads them.
// Four of them are the centre's and neighbours' already loaded.
fn packed_cell(coords: vec3<i32>, loaded: array<vec4<f32>, 7>) -> vec4<u32> {
    return vec4<u32>(
        pack2x16float(vec2<f32>(loaded[0].w, loaded[1].w)),
        pack2x16float(vec2<f32>(loaded[5].w, density(coords + vec3<i32>(1, 0, 1)))),
        pack2x16float(vec2<f32>(loaded[3].w, density(coords + vec3<i32>(1, 1, 0)))),
        pack2x16float(vec2<f32>(density(coords + vec3<i32>(0, 1, 1)), density(coords + vec3<i32>(1, 1, 1)))),
    );
}

@compute @workgroup_size(8, 8, 4)
fn fluid_main(@builtin(global_invocation_id) global_id: vec3<u32>) {
    grid = vec3<i32>(textureDimensions(input_texture));
    let d = grid;
    let coords = vec3<i32>(global_id);
    // The workgroups overhang the grid; those invocations must not write.
    if (any(coords >= d)) {
        return;
    }

    // Centre, then the neighbours +x, -x, +y, -y, +z, -z. Written out: constant indices keep
    // the arrays in registers, where a loop's indexing would put them in memory.
    let loaded = array<vec4<f32>, 7>(
        load(coords),
        load(coords + vec3<i32>(1, 0, 0)), load(coords + vec3<i32>(-1, 0, 0)),
        load(coords + vec3<i32>(0, 1, 0)), load(coords + vec3<i32>(0, -1, 0)),
        load(coords + vec3<i32>(0, 0, 1)), load(coords + vec3<i32>(0, 0, -1)),
    );
    let loaded_poisson = array<f32, 7>(
        load_poisson(coords),
        load_poisson(coords + vec3<i32>(1, 0, 0)), load_poisson(coords + vec3<i32>(-1, 0, 0)),
        load_poisson(coords + vec3<i32>(0, 1, 0)), load_poisson(coords + vec3<i32>(0, -1, 0)),
        load_poisson(coords + vec3<i32>(0, 0, 1)), load_poisson(coords + vec3<i32>(0, 0, -1)),
    );

    let step_index = shader_params.step;
    if (step_index < 0 || step_index > 7) {
        return;
    }
    textureStore(output_poisson, coords, vec4<f32>(poisson(loaded, loaded_poisson), 0.0, 0.0, 0.0));
    // One store for every step: each store site costs on a software rasteriser, taken or not.
    var result = loaded[0];  // 7: copy back, after step 6 wrote the other set
    switch step_index {
        case 0: { result = inject(coords, d, loaded[0]); }
        case 1, 2: { result = diffuse(loaded); }
        case 3, 5: { result = vec4<f32>(project_velocity(loaded, loaded_poisson), loaded[0].w); }
        case 4: { result = advect(coords, loaded[0]); }
        case 6: { result = vec4<f32>(loaded[0].xyz, loaded[0].w + shape_density(coords, d)); }
        default: {}
    }
    textureStore(output_texture, coords, result);
    // 5 also packs the density for the ray march.
    if (step_index == 5) {
        textureStore(output_packed, coords, packed_cell(coords, loaded));
    }
}
