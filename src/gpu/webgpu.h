// Declarations of the WebGPU C API as the linked Dawn build implements it (libwebgpu_wrapper.so
// from bun-webgpu-linux-x64 0.1.7). Field order and enum values are that binary's ABI: public
// webgpu.h files of other Dawn versions differ from it and must not stand in for this file.
// Only the subset this program uses is declared.
#ifndef ZELTRA_GPU_WEBGPU_H
#define ZELTRA_GPU_WEBGPU_H

#include <math.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// WGPUFlags is 64 bits, so every usage, mask and stage field below takes 8 bytes at an 8-byte
// boundary. Several of the padding gaps that the static_asserts at the end pin come from this,
// such as the 4 bytes before WGPUSurfaceConfiguration::usage.
typedef uint64_t WGPUFlags;
// WGPUBool is a 32-bit integer, not C++ bool. The implementation writes 0 or nonzero, so code
// tests it with != 0, as wait_for does with completed.
typedef uint32_t WGPUBool;

// Each *_UNDEFINED sentinel is the largest value of its type, so 0 stays an ordinary count or
// index. In a texture view, arrayLayerCount 0 would be an empty range, while
// WGPU_ARRAY_LAYER_COUNT_UNDEFINED asks for every layer from baseArrayLayer on. mipLevelCount
// works the same way.
#define WGPU_ARRAY_LAYER_COUNT_UNDEFINED UINT32_MAX
// Goes in bytesPerRow or rowsPerImage of WGPUTexelCopyBufferLayout when a copy has a single row or
// a single image, so no stride is needed.
#define WGPU_COPY_STRIDE_UNDEFINED UINT32_MAX
// Every finite float is a legal depth clear value, so NaN serves as the sentinel. NaN is unequal
// even to itself, so this default can be detected only with isnan, never with ==.
// default_depth_stencil_attachment starts from it and clear_depth_attachment overwrites it.
#define WGPU_DEPTH_CLEAR_VALUE_UNDEFINED NAN
// On a 2D colour attachment, depthSlice holds this value rather than 0, because 0 names the first
// slice of a 3D view.
#define WGPU_DEPTH_SLICE_UNDEFINED UINT32_MAX
// Placed in the fields of a WGPULimits given as requiredLimits, the U32 form in 32-bit fields and
// the U64 form in 64-bit ones, to mean no requirement for that limit.
#define WGPU_LIMIT_U32_UNDEFINED UINT32_MAX
#define WGPU_LIMIT_U64_UNDEFINED UINT64_MAX
#define WGPU_MIP_LEVEL_COUNT_UNDEFINED UINT32_MAX
// Goes in beginningOfPassWriteIndex or endOfPassWriteIndex of WGPUPassTimestampWrites when no
// timestamp is wanted at that end of the pass.
#define WGPU_QUERY_SET_INDEX_UNDEFINED UINT32_MAX
// As a WGPUStringView length, WGPU_STRLEN means the data is NUL-terminated and its length must be
// found by scanning. With null data it means no string at all, which is no_label. to_string_view
// turns both null forms into an empty view.
#define WGPU_STRLEN SIZE_MAX
// Both mean the rest of the buffer from the given offset. WGPU_WHOLE_MAP_SIZE is the size_t form
// for wgpuBufferMapAsync and the mapped-range getters. WGPU_WHOLE_SIZE is the 64-bit form for bind
// group entries and vertex or index buffer ranges.
#define WGPU_WHOLE_MAP_SIZE SIZE_MAX
#define WGPU_WHOLE_SIZE UINT64_MAX

// Each object type is a pointer to its own incomplete struct. A WGPUBuffer therefore cannot be
// passed where a WGPUTexture is expected without a cast, and null is the only value code can make
// by itself. Lifetimes are reference counted through the AddRef and Release functions below.
typedef struct WGPUAdapterImpl* WGPUAdapter;
typedef struct WGPUBindGroupImpl* WGPUBindGroup;
typedef struct WGPUBindGroupLayoutImpl* WGPUBindGroupLayout;
typedef struct WGPUBufferImpl* WGPUBuffer;
typedef struct WGPUCommandBufferImpl* WGPUCommandBuffer;
typedef struct WGPUCommandEncoderImpl* WGPUCommandEncoder;
typedef struct WGPUComputePassEncoderImpl* WGPUComputePassEncoder;
typedef struct WGPUComputePipelineImpl* WGPUComputePipeline;
typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUInstanceImpl* WGPUInstance;
typedef struct WGPUPipelineLayoutImpl* WGPUPipelineLayout;
typedef struct WGPUQuerySetImpl* WGPUQuerySet;
typedef struct WGPUQueueImpl* WGPUQueue;
typedef struct WGPURenderPassEncoderImpl* WGPURenderPassEncoder;
typedef struct WGPURenderPipelineImpl* WGPURenderPipeline;
typedef struct WGPUSamplerImpl* WGPUSampler;
typedef struct WGPUShaderModuleImpl* WGPUShaderModule;
typedef struct WGPUSurfaceImpl* WGPUSurface;
typedef struct WGPUTextureImpl* WGPUTexture;
typedef struct WGPUTextureViewImpl* WGPUTextureView;

// Every enum ends with a Force32 member of 0x7FFFFFFF, which gives it a 32-bit underlying type.
// The enum fields in the structs below are therefore 4 bytes each, which the offsets in the
// static_asserts assume.
typedef enum WGPUAdapterType {
    // Adapter types start at 1 and have no Undefined member, so a zero-filled WGPUAdapterInfo
    // holds no valid type until wgpuAdapterGetInfo fills it.
    WGPUAdapterType_DiscreteGPU = 0x00000001, WGPUAdapterType_IntegratedGPU = 0x00000002,
    WGPUAdapterType_CPU = 0x00000003, WGPUAdapterType_Unknown = 0x00000004,
    WGPUAdapterType_Force32 = 0x7FFFFFFF
} WGPUAdapterType;

// Here, as in most enums of this file, 0 is Undefined and asks the implementation for its default,
// so a zero-filled descriptor is a valid start. default_sampler_descriptor leaves all three
// address modes at this value.
typedef enum WGPUAddressMode {
    WGPUAddressMode_Undefined = 0x00000000, WGPUAddressMode_ClampToEdge = 0x00000001,
    WGPUAddressMode_Repeat = 0x00000002, WGPUAddressMode_MirrorRepeat = 0x00000003,
    WGPUAddressMode_Force32 = 0x7FFFFFFF
} WGPUAddressMode;

// Undefined (0) leaves the backend choice open in WGPURequestAdapterOptions. Null (1) is a backend
// value of its own, not an absent one.
typedef enum WGPUBackendType {
    WGPUBackendType_Undefined = 0x00000000, WGPUBackendType_Null = 0x00000001,
    WGPUBackendType_WebGPU = 0x00000002, WGPUBackendType_D3D11 = 0x00000003,
    WGPUBackendType_D3D12 = 0x00000004, WGPUBackendType_Metal = 0x00000005,
    WGPUBackendType_Vulkan = 0x00000006, WGPUBackendType_OpenGL = 0x00000007,
    WGPUBackendType_OpenGLES = 0x00000008, WGPUBackendType_Force32 = 0x7FFFFFFF
} WGPUBackendType;

// Src1 and the other factors from 0x0E up read the fragment shader's second colour output and need
// WGPUFeatureName_DualSourceBlending. ALPHA_BLENDING uses only SrcAlpha (5), OneMinusSrcAlpha (6)
// and One (2).
typedef enum WGPUBlendFactor {
    WGPUBlendFactor_Undefined = 0x00000000, WGPUBlendFactor_Zero = 0x00000001,
    WGPUBlendFactor_One = 0x00000002, WGPUBlendFactor_Src = 0x00000003,
    WGPUBlendFactor_OneMinusSrc = 0x00000004, WGPUBlendFactor_SrcAlpha = 0x00000005,
    WGPUBlendFactor_OneMinusSrcAlpha = 0x00000006, WGPUBlendFactor_Dst = 0x00000007,
    WGPUBlendFactor_OneMinusDst = 0x00000008, WGPUBlendFactor_DstAlpha = 0x00000009,
    WGPUBlendFactor_OneMinusDstAlpha = 0x0000000A, WGPUBlendFactor_SrcAlphaSaturated = 0x0000000B,
    WGPUBlendFactor_Constant = 0x0000000C, WGPUBlendFactor_OneMinusConstant = 0x0000000D,
    WGPUBlendFactor_Src1 = 0x0000000E, WGPUBlendFactor_OneMinusSrc1 = 0x0000000F,
    WGPUBlendFactor_Src1Alpha = 0x00000010, WGPUBlendFactor_OneMinusSrc1Alpha = 0x00000011,
    WGPUBlendFactor_Force32 = 0x7FFFFFFF
} WGPUBlendFactor;

// blend_component defaults its operation to Add (1). A zero-filled component would hold Undefined
// instead.
typedef enum WGPUBlendOperation {
    WGPUBlendOperation_Undefined = 0x00000000, WGPUBlendOperation_Add = 0x00000001,
    WGPUBlendOperation_Subtract = 0x00000002, WGPUBlendOperation_ReverseSubtract = 0x00000003,
    WGPUBlendOperation_Min = 0x00000004, WGPUBlendOperation_Max = 0x00000005,
    WGPUBlendOperation_Force32 = 0x7FFFFFFF
} WGPUBlendOperation;

// In the binding-type enums, 0 is BindingNotUsed and 1 is Undefined. A WGPUBindGroupLayoutEntry
// embeds all four layouts: buffer, sampler, texture and storage texture. Those left at 0 are
// ignored, so each entry sets exactly one of them to a nonzero type, and a zero-filled entry
// describes no binding.
typedef enum WGPUBufferBindingType {
    WGPUBufferBindingType_BindingNotUsed = 0x00000000, WGPUBufferBindingType_Undefined = 0x00000001,
    WGPUBufferBindingType_Uniform = 0x00000002, WGPUBufferBindingType_Storage = 0x00000003,
    WGPUBufferBindingType_ReadOnlyStorage = 0x00000004, WGPUBufferBindingType_Force32 = 0x7FFFFFFF
} WGPUBufferBindingType;

// No mode has the value 0, so a zero-filled callback info is invalid. WaitAnyOnly callbacks run
// only inside wgpuInstanceWaitAny, on the waiting thread. That is why wait_for_status can write
// its status into a local variable and read it right after wait_for returns. AllowProcessEvents
// adds wgpuInstanceProcessEvents as a place to run, and AllowSpontaneous callbacks may run on any
// thread.
typedef enum WGPUCallbackMode {
    WGPUCallbackMode_WaitAnyOnly = 0x00000001, WGPUCallbackMode_AllowProcessEvents = 0x00000002,
    WGPUCallbackMode_AllowSpontaneous = 0x00000003, WGPUCallbackMode_Force32 = 0x7FFFFFFF
} WGPUCallbackMode;

// Undefined (0) differs from Never (1). A sampler whose compare is Undefined is not a comparison
// sampler.
typedef enum WGPUCompareFunction {
    WGPUCompareFunction_Undefined = 0x00000000, WGPUCompareFunction_Never = 0x00000001,
    WGPUCompareFunction_Less = 0x00000002, WGPUCompareFunction_Equal = 0x00000003,
    WGPUCompareFunction_LessEqual = 0x00000004, WGPUCompareFunction_Greater = 0x00000005,
    WGPUCompareFunction_NotEqual = 0x00000006, WGPUCompareFunction_GreaterEqual = 0x00000007,
    WGPUCompareFunction_Always = 0x00000008, WGPUCompareFunction_Force32 = 0x7FFFFFFF
} WGPUCompareFunction;

// Status enums start at 1 with Success and have no zero member. A status variable therefore needs
// an explicit fallback before the callback runs, as wait_for_status gets through its not_reported
// argument.
typedef enum WGPUCompilationInfoRequestStatus {
    WGPUCompilationInfoRequestStatus_Success = 0x00000001,
    WGPUCompilationInfoRequestStatus_CallbackCancelled = 0x00000002,
    WGPUCompilationInfoRequestStatus_Force32 = 0x7FFFFFFF
} WGPUCompilationInfoRequestStatus;

// Error, Warning and Info give the severity of each WGPUCompilationMessage.
typedef enum WGPUCompilationMessageType {
    WGPUCompilationMessageType_Error = 0x00000001, WGPUCompilationMessageType_Warning = 0x00000002,
    WGPUCompilationMessageType_Info = 0x00000003, WGPUCompilationMessageType_Force32 = 0x7FFFFFFF
} WGPUCompilationMessageType;

// Auto is 0, so a zero-filled WGPUSurfaceConfiguration already asks for it.
// default_surface_configuration and SurfaceSettings both still name it.
typedef enum WGPUCompositeAlphaMode {
    WGPUCompositeAlphaMode_Auto = 0x00000000, WGPUCompositeAlphaMode_Opaque = 0x00000001,
    WGPUCompositeAlphaMode_Premultiplied = 0x00000002,
    WGPUCompositeAlphaMode_Unpremultiplied = 0x00000003,
    WGPUCompositeAlphaMode_Inherit = 0x00000004, WGPUCompositeAlphaMode_Force32 = 0x7FFFFFFF
} WGPUCompositeAlphaMode;

// Undefined leaves culling at its default. None (1) draws both faces.
typedef enum WGPUCullMode {
    WGPUCullMode_Undefined = 0x00000000, WGPUCullMode_None = 0x00000001,
    WGPUCullMode_Front = 0x00000002, WGPUCullMode_Back = 0x00000003,
    WGPUCullMode_Force32 = 0x7FFFFFFF
} WGPUCullMode;

// Passed to the device-lost callback. Destroyed means the program destroyed the device itself, and
// FailedCreation means the device never came into being.
typedef enum WGPUDeviceLostReason {
    WGPUDeviceLostReason_Unknown = 0x00000001, WGPUDeviceLostReason_Destroyed = 0x00000002,
    WGPUDeviceLostReason_CallbackCancelled = 0x00000003,
    WGPUDeviceLostReason_FailedCreation = 0x00000004, WGPUDeviceLostReason_Force32 = 0x7FFFFFFF
} WGPUDeviceLostReason;

// The filter given to wgpuDevicePushErrorScope decides which kind of error that scope catches.
// Other kinds pass on to outer scopes.
typedef enum WGPUErrorFilter {
    WGPUErrorFilter_Validation = 0x00000001, WGPUErrorFilter_OutOfMemory = 0x00000002,
    WGPUErrorFilter_Internal = 0x00000003, WGPUErrorFilter_Force32 = 0x7FFFFFFF
} WGPUErrorFilter;

// NoError is 1, not 0. A popped scope that caught nothing reports NoError as its type, alongside a
// Success status.
typedef enum WGPUErrorType {
    WGPUErrorType_NoError = 0x00000001, WGPUErrorType_Validation = 0x00000002,
    WGPUErrorType_OutOfMemory = 0x00000003, WGPUErrorType_Internal = 0x00000004,
    WGPUErrorType_Unknown = 0x00000005, WGPUErrorType_Force32 = 0x7FFFFFFF
} WGPUErrorType;

// Compatibility asks for an adapter that may lack some core features, and Core asks for the full
// level. Undefined takes the implementation's default.
typedef enum WGPUFeatureLevel {
    WGPUFeatureLevel_Undefined = 0x00000000, WGPUFeatureLevel_Compatibility = 0x00000001,
    WGPUFeatureLevel_Core = 0x00000002, WGPUFeatureLevel_Force32 = 0x7FFFFFFF
} WGPUFeatureLevel;

// These values are listed in WGPUDeviceDescriptor::requiredFeatures. TextureCompressionBC (4),
// ETC2 (6) and ASTC (7) must be enabled before textures can use the compressed formats that
// srgb_format.cpp pairs with sRGB twins. ShaderF16 allows the f16 type in WGSL.
typedef enum WGPUFeatureName {
    WGPUFeatureName_DepthClipControl = 0x00000001,
    WGPUFeatureName_Depth32FloatStencil8 = 0x00000002, WGPUFeatureName_TimestampQuery = 0x00000003,
    WGPUFeatureName_TextureCompressionBC = 0x00000004,
    WGPUFeatureName_TextureCompressionBCSliced3D = 0x00000005,
    WGPUFeatureName_TextureCompressionETC2 = 0x00000006,
    WGPUFeatureName_TextureCompressionASTC = 0x00000007,
    WGPUFeatureName_TextureCompressionASTCSliced3D = 0x00000008,
    WGPUFeatureName_IndirectFirstInstance = 0x00000009, WGPUFeatureName_ShaderF16 = 0x0000000A,
    WGPUFeatureName_RG11B10UfloatRenderable = 0x0000000B,
    WGPUFeatureName_BGRA8UnormStorage = 0x0000000C, WGPUFeatureName_Float32Filterable = 0x0000000D,
    WGPUFeatureName_Float32Blendable = 0x0000000E, WGPUFeatureName_ClipDistances = 0x0000000F,
    WGPUFeatureName_DualSourceBlending = 0x00000010, WGPUFeatureName_Subgroups = 0x00000011,
    WGPUFeatureName_CoreFeaturesAndLimits = 0x00000012,
    WGPUFeatureName_DawnInternalUsages = 0x00050000,
    WGPUFeatureName_DawnMultiPlanarFormats = 0x00050001, WGPUFeatureName_DawnNative = 0x00050002,
    WGPUFeatureName_ChromiumExperimentalTimestampQueryInsidePasses = 0x00050003,
    WGPUFeatureName_ImplicitDeviceSynchronization = 0x00050004,
    WGPUFeatureName_ChromiumExperimentalImmediateData = 0x00050005,
    WGPUFeatureName_TransientAttachments = 0x00050006,
    WGPUFeatureName_MSAARenderToSingleSampled = 0x00050007,
    WGPUFeatureName_SubgroupsF16 = 0x00050008,
    WGPUFeatureName_D3D11MultithreadProtected = 0x00050009,
    WGPUFeatureName_ANGLETextureSharing = 0x0005000A,
    WGPUFeatureName_PixelLocalStorageCoherent = 0x0005000B,
    WGPUFeatureName_PixelLocalStorageNonCoherent = 0x0005000C,
    WGPUFeatureName_Unorm16TextureFormats = 0x0005000D,
    WGPUFeatureName_Snorm16TextureFormats = 0x0005000E,
    WGPUFeatureName_MultiPlanarFormatExtendedUsages = 0x0005000F,
    WGPUFeatureName_MultiPlanarFormatP010 = 0x00050010,
    WGPUFeatureName_HostMappedPointer = 0x00050011,
    WGPUFeatureName_MultiPlanarRenderTargets = 0x00050012,
    WGPUFeatureName_MultiPlanarFormatNv12a = 0x00050013,
    WGPUFeatureName_FramebufferFetch = 0x00050014,
    WGPUFeatureName_BufferMapExtendedUsages = 0x00050015,
    WGPUFeatureName_AdapterPropertiesMemoryHeaps = 0x00050016,
    WGPUFeatureName_AdapterPropertiesD3D = 0x00050017,
    WGPUFeatureName_AdapterPropertiesVk = 0x00050018, WGPUFeatureName_R8UnormStorage = 0x00050019,
    WGPUFeatureName_DawnFormatCapabilities = 0x0005001A,
    WGPUFeatureName_DawnDrmFormatCapabilities = 0x0005001B,
    WGPUFeatureName_Norm16TextureFormats = 0x0005001C,
    WGPUFeatureName_MultiPlanarFormatNv16 = 0x0005001D,
    WGPUFeatureName_MultiPlanarFormatNv24 = 0x0005001E,
    WGPUFeatureName_MultiPlanarFormatP210 = 0x0005001F,
    WGPUFeatureName_MultiPlanarFormatP410 = 0x00050020,
    WGPUFeatureName_SharedTextureMemoryVkDedicatedAllocation = 0x00050021,
    WGPUFeatureName_SharedTextureMemoryAHardwareBuffer = 0x00050022,
    WGPUFeatureName_SharedTextureMemoryDmaBuf = 0x00050023,
    WGPUFeatureName_SharedTextureMemoryOpaqueFD = 0x00050024,
    WGPUFeatureName_SharedTextureMemoryZirconHandle = 0x00050025,
    WGPUFeatureName_SharedTextureMemoryDXGISharedHandle = 0x00050026,
    WGPUFeatureName_SharedTextureMemoryD3D11Texture2D = 0x00050027,
    WGPUFeatureName_SharedTextureMemoryIOSurface = 0x00050028,
    WGPUFeatureName_SharedTextureMemoryEGLImage = 0x00050029,
    WGPUFeatureName_SharedFenceVkSemaphoreOpaqueFD = 0x0005002A,
    WGPUFeatureName_SharedFenceSyncFD = 0x0005002B,
    WGPUFeatureName_SharedFenceVkSemaphoreZirconHandle = 0x0005002C,
    WGPUFeatureName_SharedFenceDXGISharedHandle = 0x0005002D,
    WGPUFeatureName_SharedFenceMTLSharedEvent = 0x0005002E,
    WGPUFeatureName_SharedBufferMemoryD3D12Resource = 0x0005002F,
    WGPUFeatureName_StaticSamplers = 0x00050030, WGPUFeatureName_YCbCrVulkanSamplers = 0x00050031,
    WGPUFeatureName_ShaderModuleCompilationOptions = 0x00050032,
    WGPUFeatureName_DawnLoadResolveTexture = 0x00050033,
    WGPUFeatureName_DawnPartialLoadResolveTexture = 0x00050034,
    WGPUFeatureName_MultiDrawIndirect = 0x00050035,
    WGPUFeatureName_DawnTexelCopyBufferRowAlignment = 0x00050036,
    WGPUFeatureName_FlexibleTextureViews = 0x00050037,
    WGPUFeatureName_ChromiumExperimentalSubgroupMatrix = 0x00050038,
    WGPUFeatureName_SharedFenceEGLSync = 0x00050039,
    WGPUFeatureName_DawnDeviceAllocatorControl = 0x0005003A, WGPUFeatureName_Force32 = 0x7FFFFFFF
} WGPUFeatureName;

// Used for magFilter and minFilter. Mipmap filtering has its own enum below with the same values.
typedef enum WGPUFilterMode {
    WGPUFilterMode_Undefined = 0x00000000, WGPUFilterMode_Nearest = 0x00000001,
    WGPUFilterMode_Linear = 0x00000002, WGPUFilterMode_Force32 = 0x7FFFFFFF
} WGPUFilterMode;

typedef enum WGPUFrontFace {
    WGPUFrontFace_Undefined = 0x00000000, WGPUFrontFace_CCW = 0x00000001,
    WGPUFrontFace_CW = 0x00000002, WGPUFrontFace_Force32 = 0x7FFFFFFF
} WGPUFrontFace;

// For indexed draws with a strip topology, stripIndexFormat must match the format of the bound
// index buffer.
typedef enum WGPUIndexFormat {
    WGPUIndexFormat_Undefined = 0x00000000, WGPUIndexFormat_Uint16 = 0x00000001,
    WGPUIndexFormat_Uint32 = 0x00000002, WGPUIndexFormat_Force32 = 0x7FFFFFFF
} WGPUIndexFormat;

// A used attachment needs Load or Clear, not Undefined. default_color_attachment holds Undefined
// only until stored_color_attachment sets one of the two.
typedef enum WGPULoadOp {
    WGPULoadOp_Undefined = 0x00000000, WGPULoadOp_Load = 0x00000001, WGPULoadOp_Clear = 0x00000002,
    WGPULoadOp_ExpandResolveTexture = 0x00050003, WGPULoadOp_Force32 = 0x7FFFFFFF
} WGPULoadOp;

// Passed to a wgpuBufferMapAsync callback. Only Success makes the mapped-range getters valid, and
// Aborted reports a buffer unmapped or destroyed before the mapping finished.
typedef enum WGPUMapAsyncStatus {
    WGPUMapAsyncStatus_Success = 0x00000001, WGPUMapAsyncStatus_CallbackCancelled = 0x00000002,
    WGPUMapAsyncStatus_Error = 0x00000003, WGPUMapAsyncStatus_Aborted = 0x00000004,
    WGPUMapAsyncStatus_Force32 = 0x7FFFFFFF
} WGPUMapAsyncStatus;

typedef enum WGPUMipmapFilterMode {
    WGPUMipmapFilterMode_Undefined = 0x00000000, WGPUMipmapFilterMode_Nearest = 0x00000001,
    WGPUMipmapFilterMode_Linear = 0x00000002, WGPUMipmapFilterMode_Force32 = 0x7FFFFFFF
} WGPUMipmapFilterMode;

// Unlike the other enums, False is 0 and Undefined is 2. A zero-filled depthWriteEnabled therefore
// reads as an explicit false, so default_depth_stencil_state names Undefined.
typedef enum WGPUOptionalBool {
    WGPUOptionalBool_False = 0x00000000, WGPUOptionalBool_True = 0x00000001,
    WGPUOptionalBool_Undefined = 0x00000002, WGPUOptionalBool_Force32 = 0x7FFFFFFF
} WGPUOptionalBool;

// Success means a scope was popped, whatever error type it reports. Error means the scope stack
// was empty.
typedef enum WGPUPopErrorScopeStatus {
    WGPUPopErrorScopeStatus_Success = 0x00000001,
    WGPUPopErrorScopeStatus_CallbackCancelled = 0x00000002,
    WGPUPopErrorScopeStatus_Error = 0x00000003, WGPUPopErrorScopeStatus_Force32 = 0x7FFFFFFF
} WGPUPopErrorScopeStatus;

// A hint in WGPURequestAdapterOptions, where Undefined expresses no preference.
typedef enum WGPUPowerPreference {
    WGPUPowerPreference_Undefined = 0x00000000, WGPUPowerPreference_LowPower = 0x00000001,
    WGPUPowerPreference_HighPerformance = 0x00000002, WGPUPowerPreference_Force32 = 0x7FFFFFFF
} WGPUPowerPreference;

// Fifo (1) is the one mode every surface supports. The others can be missing from
// WGPUSurfaceCapabilities::presentModes, so a configuration picks from that list.
typedef enum WGPUPresentMode {
    WGPUPresentMode_Undefined = 0x00000000, WGPUPresentMode_Fifo = 0x00000001,
    WGPUPresentMode_FifoRelaxed = 0x00000002, WGPUPresentMode_Immediate = 0x00000003,
    WGPUPresentMode_Mailbox = 0x00000004, WGPUPresentMode_Force32 = 0x7FFFFFFF
} WGPUPresentMode;

typedef enum WGPUPrimitiveTopology {
    WGPUPrimitiveTopology_Undefined = 0x00000000, WGPUPrimitiveTopology_PointList = 0x00000001,
    WGPUPrimitiveTopology_LineList = 0x00000002, WGPUPrimitiveTopology_LineStrip = 0x00000003,
    WGPUPrimitiveTopology_TriangleList = 0x00000004,
    WGPUPrimitiveTopology_TriangleStrip = 0x00000005, WGPUPrimitiveTopology_Force32 = 0x7FFFFFFF
} WGPUPrimitiveTopology;

// wait_for_submitted_work passes Error (3) as the not-reported fallback. A callback that never
// runs and a reported error therefore fail its Success check the same way.
typedef enum WGPUQueueWorkDoneStatus {
    WGPUQueueWorkDoneStatus_Success = 0x00000001,
    WGPUQueueWorkDoneStatus_CallbackCancelled = 0x00000002,
    WGPUQueueWorkDoneStatus_Error = 0x00000003, WGPUQueueWorkDoneStatus_Force32 = 0x7FFFFFFF
} WGPUQueueWorkDoneStatus;

// Unavailable means no adapter matched the options, which differs from Error, a failure during the
// search.
typedef enum WGPURequestAdapterStatus {
    WGPURequestAdapterStatus_Success = 0x00000001,
    WGPURequestAdapterStatus_CallbackCancelled = 0x00000002,
    WGPURequestAdapterStatus_Unavailable = 0x00000003, WGPURequestAdapterStatus_Error = 0x00000004,
    WGPURequestAdapterStatus_Force32 = 0x7FFFFFFF
} WGPURequestAdapterStatus;

typedef enum WGPURequestDeviceStatus {
    WGPURequestDeviceStatus_Success = 0x00000001,
    WGPURequestDeviceStatus_CallbackCancelled = 0x00000002,
    WGPURequestDeviceStatus_Error = 0x00000003, WGPURequestDeviceStatus_Force32 = 0x7FFFFFFF
} WGPURequestDeviceStatus;

// An extension struct carries one of these tags in chain.sType, so that code walking a nextInChain
// list can tell which struct each pointer leads to. The tag and the struct must agree.
// create_wgsl_module tags its WGPUShaderSourceWGSL with ShaderSourceWGSL (2), and the Xlib,
// Wayland, Windows, Metal and XCB surface sources each have their own tag.
typedef enum WGPUSType {
    WGPUSType_ShaderSourceSPIRV = 0x00000001, WGPUSType_ShaderSourceWGSL = 0x00000002,
    WGPUSType_RenderPassMaxDrawCount = 0x00000003, WGPUSType_SurfaceSourceMetalLayer = 0x00000004,
    WGPUSType_SurfaceSourceWindowsHWND = 0x00000005, WGPUSType_SurfaceSourceXlibWindow = 0x00000006,
    WGPUSType_SurfaceSourceWaylandSurface = 0x00000007,
    WGPUSType_SurfaceSourceAndroidNativeWindow = 0x00000008,
    WGPUSType_SurfaceSourceXCBWindow = 0x00000009, WGPUSType_SurfaceColorManagement = 0x0000000A,
    WGPUSType_RequestAdapterWebXROptions = 0x0000000B,
    WGPUSType_AdapterPropertiesSubgroups = 0x0000000C,
    WGPUSType_TextureBindingViewDimensionDescriptor = 0x00020000,
    WGPUSType_EmscriptenSurfaceSourceCanvasHTMLSelector = 0x00040000,
    WGPUSType_SurfaceDescriptorFromWindowsCoreWindow = 0x00050000,
    WGPUSType_ExternalTextureBindingEntry = 0x00050001,
    WGPUSType_ExternalTextureBindingLayout = 0x00050002,
    WGPUSType_SurfaceDescriptorFromWindowsUWPSwapChainPanel = 0x00050003,
    WGPUSType_DawnTextureInternalUsageDescriptor = 0x00050004,
    WGPUSType_DawnEncoderInternalUsageDescriptor = 0x00050005,
    WGPUSType_DawnInstanceDescriptor = 0x00050006, WGPUSType_DawnCacheDeviceDescriptor = 0x00050007,
    WGPUSType_DawnAdapterPropertiesPowerPreference = 0x00050008,
    WGPUSType_DawnBufferDescriptorErrorInfoFromWireClient = 0x00050009,
    WGPUSType_DawnTogglesDescriptor = 0x0005000A,
    WGPUSType_DawnShaderModuleSPIRVOptionsDescriptor = 0x0005000B,
    WGPUSType_RequestAdapterOptionsLUID = 0x0005000C,
    WGPUSType_RequestAdapterOptionsGetGLProc = 0x0005000D,
    WGPUSType_RequestAdapterOptionsD3D11Device = 0x0005000E,
    WGPUSType_DawnRenderPassColorAttachmentRenderToSingleSampled = 0x0005000F,
    WGPUSType_RenderPassPixelLocalStorage = 0x00050010,
    WGPUSType_PipelineLayoutPixelLocalStorage = 0x00050011,
    WGPUSType_BufferHostMappedPointer = 0x00050012,
    WGPUSType_AdapterPropertiesMemoryHeaps = 0x00050013,
    WGPUSType_AdapterPropertiesD3D = 0x00050014, WGPUSType_AdapterPropertiesVk = 0x00050015,
    WGPUSType_DawnWireWGSLControl = 0x00050016, WGPUSType_DawnWGSLBlocklist = 0x00050017,
    WGPUSType_DawnDrmFormatCapabilities = 0x00050018,
    WGPUSType_ShaderModuleCompilationOptions = 0x00050019,
    WGPUSType_ColorTargetStateExpandResolveTextureDawn = 0x0005001A,
    WGPUSType_RenderPassDescriptorExpandResolveRect = 0x0005001B,
    WGPUSType_SharedTextureMemoryVkDedicatedAllocationDescriptor = 0x0005001C,
    WGPUSType_SharedTextureMemoryAHardwareBufferDescriptor = 0x0005001D,
    WGPUSType_SharedTextureMemoryDmaBufDescriptor = 0x0005001E,
    WGPUSType_SharedTextureMemoryOpaqueFDDescriptor = 0x0005001F,
    WGPUSType_SharedTextureMemoryZirconHandleDescriptor = 0x00050020,
    WGPUSType_SharedTextureMemoryDXGISharedHandleDescriptor = 0x00050021,
    WGPUSType_SharedTextureMemoryD3D11Texture2DDescriptor = 0x00050022,
    WGPUSType_SharedTextureMemoryIOSurfaceDescriptor = 0x00050023,
    WGPUSType_SharedTextureMemoryEGLImageDescriptor = 0x00050024,
    WGPUSType_SharedTextureMemoryInitializedBeginState = 0x00050025,
    WGPUSType_SharedTextureMemoryInitializedEndState = 0x00050026,
    WGPUSType_SharedTextureMemoryVkImageLayoutBeginState = 0x00050027,
    WGPUSType_SharedTextureMemoryVkImageLayoutEndState = 0x00050028,
    WGPUSType_SharedTextureMemoryD3DSwapchainBeginState = 0x00050029,
    WGPUSType_SharedFenceVkSemaphoreOpaqueFDDescriptor = 0x0005002A,
    WGPUSType_SharedFenceVkSemaphoreOpaqueFDExportInfo = 0x0005002B,
    WGPUSType_SharedFenceSyncFDDescriptor = 0x0005002C,
    WGPUSType_SharedFenceSyncFDExportInfo = 0x0005002D,
    WGPUSType_SharedFenceVkSemaphoreZirconHandleDescriptor = 0x0005002E,
    WGPUSType_SharedFenceVkSemaphoreZirconHandleExportInfo = 0x0005002F,
    WGPUSType_SharedFenceDXGISharedHandleDescriptor = 0x00050030,
    WGPUSType_SharedFenceDXGISharedHandleExportInfo = 0x00050031,
    WGPUSType_SharedFenceMTLSharedEventDescriptor = 0x00050032,
    WGPUSType_SharedFenceMTLSharedEventExportInfo = 0x00050033,
    WGPUSType_SharedBufferMemoryD3D12ResourceDescriptor = 0x00050034,
    WGPUSType_StaticSamplerBindingLayout = 0x00050035, WGPUSType_YCbCrVkDescriptor = 0x00050036,
    WGPUSType_SharedTextureMemoryAHardwareBufferProperties = 0x00050037,
    WGPUSType_AHardwareBufferProperties = 0x00050038,
    WGPUSType_DawnExperimentalImmediateDataLimits = 0x00050039,
    WGPUSType_DawnTexelCopyBufferRowAlignmentLimits = 0x0005003A,
    WGPUSType_AdapterPropertiesSubgroupMatrixConfigs = 0x0005003B,
    WGPUSType_SharedFenceEGLSyncDescriptor = 0x0005003C,
    WGPUSType_SharedFenceEGLSyncExportInfo = 0x0005003D,
    WGPUSType_DawnInjectedInvalidSType = 0x0005003E,
    WGPUSType_DawnCompilationMessageUtf16 = 0x0005003F,
    WGPUSType_DawnFakeBufferOOMForTesting = 0x00050040,
    WGPUSType_SurfaceDescriptorFromWindowsWinUISwapChainPanel = 0x00050041,
    WGPUSType_DawnDeviceAllocatorControl = 0x00050042, WGPUSType_Force32 = 0x7FFFFFFF
} WGPUSType;

// Filtering samplers may use linear filters, NonFiltering samplers may not, and Comparison
// samplers do depth comparisons. 0 marks the sampler part of a layout entry as unused.
typedef enum WGPUSamplerBindingType {
    WGPUSamplerBindingType_BindingNotUsed = 0x00000000,
    WGPUSamplerBindingType_Undefined = 0x00000001, WGPUSamplerBindingType_Filtering = 0x00000002,
    WGPUSamplerBindingType_NonFiltering = 0x00000003,
    WGPUSamplerBindingType_Comparison = 0x00000004, WGPUSamplerBindingType_Force32 = 0x7FFFFFFF
} WGPUSamplerBindingType;

// Returned by synchronous getters such as wgpuAdapterGetLimits. Success is 1 and Error is 2, so
// comparing a result with 0 tells nothing.
typedef enum WGPUStatus {
    WGPUStatus_Success = 0x00000001, WGPUStatus_Error = 0x00000002, WGPUStatus_Force32 = 0x7FFFFFFF
} WGPUStatus;

typedef enum WGPUStencilOperation {
    WGPUStencilOperation_Undefined = 0x00000000, WGPUStencilOperation_Keep = 0x00000001,
    WGPUStencilOperation_Zero = 0x00000002, WGPUStencilOperation_Replace = 0x00000003,
    WGPUStencilOperation_Invert = 0x00000004, WGPUStencilOperation_IncrementClamp = 0x00000005,
    WGPUStencilOperation_DecrementClamp = 0x00000006,
    WGPUStencilOperation_IncrementWrap = 0x00000007,
    WGPUStencilOperation_DecrementWrap = 0x00000008, WGPUStencilOperation_Force32 = 0x7FFFFFFF
} WGPUStencilOperation;

// Laid out like the other binding types: 0 marks the storage-texture part of a layout entry as
// unused.
typedef enum WGPUStorageTextureAccess {
    WGPUStorageTextureAccess_BindingNotUsed = 0x00000000,
    WGPUStorageTextureAccess_Undefined = 0x00000001,
    WGPUStorageTextureAccess_WriteOnly = 0x00000002, WGPUStorageTextureAccess_ReadOnly = 0x00000003,
    WGPUStorageTextureAccess_ReadWrite = 0x00000004, WGPUStorageTextureAccess_Force32 = 0x7FFFFFFF
} WGPUStorageTextureAccess;

// Discard lets a pass throw away an attachment's contents at its end. stored_color_attachment
// always uses Store, so later passes can read the contents or present them.
typedef enum WGPUStoreOp {
    WGPUStoreOp_Undefined = 0x00000000, WGPUStoreOp_Store = 0x00000001,
    WGPUStoreOp_Discard = 0x00000002, WGPUStoreOp_Force32 = 0x7FFFFFFF
} WGPUStoreOp;

// Both success values come with a texture to render into, and Suboptimal says the surface would be
// better configured again. Timeout, Outdated, Lost and Error give no texture. Outdated and Lost
// are answered by configuring or recreating the surface before asking again.
typedef enum WGPUSurfaceGetCurrentTextureStatus {
    WGPUSurfaceGetCurrentTextureStatus_SuccessOptimal = 0x00000001,
    WGPUSurfaceGetCurrentTextureStatus_SuccessSuboptimal = 0x00000002,
    WGPUSurfaceGetCurrentTextureStatus_Timeout = 0x00000003,
    WGPUSurfaceGetCurrentTextureStatus_Outdated = 0x00000004,
    WGPUSurfaceGetCurrentTextureStatus_Lost = 0x00000005,
    WGPUSurfaceGetCurrentTextureStatus_Error = 0x00000006,
    WGPUSurfaceGetCurrentTextureStatus_Force32 = 0x7FFFFFFF
} WGPUSurfaceGetCurrentTextureStatus;

// DepthOnly and StencilOnly select one part of a combined depth-stencil texture. The Plane values
// address planes of multi-planar formats.
typedef enum WGPUTextureAspect {
    WGPUTextureAspect_Undefined = 0x00000000, WGPUTextureAspect_All = 0x00000001,
    WGPUTextureAspect_StencilOnly = 0x00000002, WGPUTextureAspect_DepthOnly = 0x00000003,
    WGPUTextureAspect_Plane0Only = 0x00050000, WGPUTextureAspect_Plane1Only = 0x00050001,
    WGPUTextureAspect_Plane2Only = 0x00050002, WGPUTextureAspect_Force32 = 0x7FFFFFFF
} WGPUTextureAspect;

typedef enum WGPUTextureDimension {
    WGPUTextureDimension_Undefined = 0x00000000, WGPUTextureDimension_1D = 0x00000001,
    WGPUTextureDimension_2D = 0x00000002, WGPUTextureDimension_3D = 0x00000003,
    WGPUTextureDimension_Force32 = 0x7FFFFFFF
} WGPUTextureDimension;

// Among the colour formats here, each sRGB format directly follows its linear twin, e.g.
// RGBA8Unorm 0x12 and RGBA8UnormSrgb 0x13, or BC7RGBAUnorm 0x38 and 0x39. The pattern does not
// hold across all formats: R8Unorm 0x01 is followed by R8Snorm 0x02, and BC4RUnorm by BC4RSnorm.
// So srgb_form looks twins up in a table. The static_assert at the end pins a few of these values.
typedef enum WGPUTextureFormat {
    WGPUTextureFormat_Undefined = 0x00000000, WGPUTextureFormat_R8Unorm = 0x00000001,
    WGPUTextureFormat_R8Snorm = 0x00000002, WGPUTextureFormat_R8Uint = 0x00000003,
    WGPUTextureFormat_R8Sint = 0x00000004, WGPUTextureFormat_R16Uint = 0x00000005,
    WGPUTextureFormat_R16Sint = 0x00000006, WGPUTextureFormat_R16Float = 0x00000007,
    WGPUTextureFormat_RG8Unorm = 0x00000008, WGPUTextureFormat_RG8Snorm = 0x00000009,
    WGPUTextureFormat_RG8Uint = 0x0000000A, WGPUTextureFormat_RG8Sint = 0x0000000B,
    WGPUTextureFormat_R32Float = 0x0000000C, WGPUTextureFormat_R32Uint = 0x0000000D,
    WGPUTextureFormat_R32Sint = 0x0000000E, WGPUTextureFormat_RG16Uint = 0x0000000F,
    WGPUTextureFormat_RG16Sint = 0x00000010, WGPUTextureFormat_RG16Float = 0x00000011,
    WGPUTextureFormat_RGBA8Unorm = 0x00000012, WGPUTextureFormat_RGBA8UnormSrgb = 0x00000013,
    WGPUTextureFormat_RGBA8Snorm = 0x00000014, WGPUTextureFormat_RGBA8Uint = 0x00000015,
    WGPUTextureFormat_RGBA8Sint = 0x00000016, WGPUTextureFormat_BGRA8Unorm = 0x00000017,
    WGPUTextureFormat_BGRA8UnormSrgb = 0x00000018, WGPUTextureFormat_RGB10A2Uint = 0x00000019,
    WGPUTextureFormat_RGB10A2Unorm = 0x0000001A, WGPUTextureFormat_RG11B10Ufloat = 0x0000001B,
    WGPUTextureFormat_RGB9E5Ufloat = 0x0000001C, WGPUTextureFormat_RG32Float = 0x0000001D,
    WGPUTextureFormat_RG32Uint = 0x0000001E, WGPUTextureFormat_RG32Sint = 0x0000001F,
    WGPUTextureFormat_RGBA16Uint = 0x00000020, WGPUTextureFormat_RGBA16Sint = 0x00000021,
    WGPUTextureFormat_RGBA16Float = 0x00000022, WGPUTextureFormat_RGBA32Float = 0x00000023,
    WGPUTextureFormat_RGBA32Uint = 0x00000024, WGPUTextureFormat_RGBA32Sint = 0x00000025,
    // Stencil8 through Depth32FloatStencil8 are depth or stencil formats. Those that hold both
    // need an aspect in copies and views to pick one part.
    WGPUTextureFormat_Stencil8 = 0x00000026, WGPUTextureFormat_Depth16Unorm = 0x00000027,
    WGPUTextureFormat_Depth24Plus = 0x00000028, WGPUTextureFormat_Depth24PlusStencil8 = 0x00000029,
    WGPUTextureFormat_Depth32Float = 0x0000002A,
    WGPUTextureFormat_Depth32FloatStencil8 = 0x0000002B,
    WGPUTextureFormat_BC1RGBAUnorm = 0x0000002C, WGPUTextureFormat_BC1RGBAUnormSrgb = 0x0000002D,
    WGPUTextureFormat_BC2RGBAUnorm = 0x0000002E, WGPUTextureFormat_BC2RGBAUnormSrgb = 0x0000002F,
    WGPUTextureFormat_BC3RGBAUnorm = 0x00000030, WGPUTextureFormat_BC3RGBAUnormSrgb = 0x00000031,
    WGPUTextureFormat_BC4RUnorm = 0x00000032, WGPUTextureFormat_BC4RSnorm = 0x00000033,
    WGPUTextureFormat_BC5RGUnorm = 0x00000034, WGPUTextureFormat_BC5RGSnorm = 0x00000035,
    WGPUTextureFormat_BC6HRGBUfloat = 0x00000036, WGPUTextureFormat_BC6HRGBFloat = 0x00000037,
    WGPUTextureFormat_BC7RGBAUnorm = 0x00000038, WGPUTextureFormat_BC7RGBAUnormSrgb = 0x00000039,
    WGPUTextureFormat_ETC2RGB8Unorm = 0x0000003A, WGPUTextureFormat_ETC2RGB8UnormSrgb = 0x0000003B,
    WGPUTextureFormat_ETC2RGB8A1Unorm = 0x0000003C,
    WGPUTextureFormat_ETC2RGB8A1UnormSrgb = 0x0000003D,
    WGPUTextureFormat_ETC2RGBA8Unorm = 0x0000003E,
    WGPUTextureFormat_ETC2RGBA8UnormSrgb = 0x0000003F, WGPUTextureFormat_EACR11Unorm = 0x00000040,
    WGPUTextureFormat_EACR11Snorm = 0x00000041, WGPUTextureFormat_EACRG11Unorm = 0x00000042,
    WGPUTextureFormat_EACRG11Snorm = 0x00000043, WGPUTextureFormat_ASTC4x4Unorm = 0x00000044,
    WGPUTextureFormat_ASTC4x4UnormSrgb = 0x00000045, WGPUTextureFormat_ASTC5x4Unorm = 0x00000046,
    WGPUTextureFormat_ASTC5x4UnormSrgb = 0x00000047, WGPUTextureFormat_ASTC5x5Unorm = 0x00000048,
    WGPUTextureFormat_ASTC5x5UnormSrgb = 0x00000049, WGPUTextureFormat_ASTC6x5Unorm = 0x0000004A,
    WGPUTextureFormat_ASTC6x5UnormSrgb = 0x0000004B, WGPUTextureFormat_ASTC6x6Unorm = 0x0000004C,
    WGPUTextureFormat_ASTC6x6UnormSrgb = 0x0000004D, WGPUTextureFormat_ASTC8x5Unorm = 0x0000004E,
    WGPUTextureFormat_ASTC8x5UnormSrgb = 0x0000004F, WGPUTextureFormat_ASTC8x6Unorm = 0x00000050,
    WGPUTextureFormat_ASTC8x6UnormSrgb = 0x00000051, WGPUTextureFormat_ASTC8x8Unorm = 0x00000052,
    WGPUTextureFormat_ASTC8x8UnormSrgb = 0x00000053, WGPUTextureFormat_ASTC10x5Unorm = 0x00000054,
    WGPUTextureFormat_ASTC10x5UnormSrgb = 0x00000055, WGPUTextureFormat_ASTC10x6Unorm = 0x00000056,
    WGPUTextureFormat_ASTC10x6UnormSrgb = 0x00000057, WGPUTextureFormat_ASTC10x8Unorm = 0x00000058,
    WGPUTextureFormat_ASTC10x8UnormSrgb = 0x00000059, WGPUTextureFormat_ASTC10x10Unorm = 0x0000005A,
    WGPUTextureFormat_ASTC10x10UnormSrgb = 0x0000005B,
    WGPUTextureFormat_ASTC12x10Unorm = 0x0000005C,
    WGPUTextureFormat_ASTC12x10UnormSrgb = 0x0000005D,
    WGPUTextureFormat_ASTC12x12Unorm = 0x0000005E,
    // R16Unorm and the formats after it need a device feature, such as Unorm16TextureFormats,
    // before a texture can use them.
    WGPUTextureFormat_ASTC12x12UnormSrgb = 0x0000005F, WGPUTextureFormat_R16Unorm = 0x00050000,
    WGPUTextureFormat_RG16Unorm = 0x00050001, WGPUTextureFormat_RGBA16Unorm = 0x00050002,
    WGPUTextureFormat_R16Snorm = 0x00050003, WGPUTextureFormat_RG16Snorm = 0x00050004,
    WGPUTextureFormat_RGBA16Snorm = 0x00050005,
    WGPUTextureFormat_R8BG8Biplanar420Unorm = 0x00050006,
    WGPUTextureFormat_R10X6BG10X6Biplanar420Unorm = 0x00050007,
    WGPUTextureFormat_R8BG8A8Triplanar420Unorm = 0x00050008,
    WGPUTextureFormat_R8BG8Biplanar422Unorm = 0x00050009,
    WGPUTextureFormat_R8BG8Biplanar444Unorm = 0x0005000A,
    WGPUTextureFormat_R10X6BG10X6Biplanar422Unorm = 0x0005000B,
    WGPUTextureFormat_R10X6BG10X6Biplanar444Unorm = 0x0005000C,
    WGPUTextureFormat_External = 0x0005000D, WGPUTextureFormat_Force32 = 0x7FFFFFFF
} WGPUTextureFormat;

// Float textures can be sampled with a filtering sampler and UnfilterableFloat ones cannot. 32-bit
// float textures are UnfilterableFloat unless Float32Filterable is enabled.
typedef enum WGPUTextureSampleType {
    WGPUTextureSampleType_BindingNotUsed = 0x00000000, WGPUTextureSampleType_Undefined = 0x00000001,
    WGPUTextureSampleType_Float = 0x00000002, WGPUTextureSampleType_UnfilterableFloat = 0x00000003,
    WGPUTextureSampleType_Depth = 0x00000004, WGPUTextureSampleType_Sint = 0x00000005,
    WGPUTextureSampleType_Uint = 0x00000006, WGPUTextureSampleType_Force32 = 0x7FFFFFFF
} WGPUTextureSampleType;

// Cube views take 6 array layers of a 2D texture, and CubeArray views a multiple of 6.
typedef enum WGPUTextureViewDimension {
    WGPUTextureViewDimension_Undefined = 0x00000000, WGPUTextureViewDimension_1D = 0x00000001,
    WGPUTextureViewDimension_2D = 0x00000002, WGPUTextureViewDimension_2DArray = 0x00000003,
    WGPUTextureViewDimension_Cube = 0x00000004, WGPUTextureViewDimension_CubeArray = 0x00000005,
    WGPUTextureViewDimension_3D = 0x00000006, WGPUTextureViewDimension_Force32 = 0x7FFFFFFF
} WGPUTextureViewDimension;

// Starts at 1 with no Undefined member. Format sizes set attribute offsets. A Float32x3 position
// (12 bytes) followed by Float32x2 texture coordinates (8 bytes) puts the second attribute at
// offset 12 and makes arrayStride 20.
typedef enum WGPUVertexFormat {
    WGPUVertexFormat_Uint8 = 0x00000001, WGPUVertexFormat_Uint8x2 = 0x00000002,
    WGPUVertexFormat_Uint8x4 = 0x00000003, WGPUVertexFormat_Sint8 = 0x00000004,
    WGPUVertexFormat_Sint8x2 = 0x00000005, WGPUVertexFormat_Sint8x4 = 0x00000006,
    WGPUVertexFormat_Unorm8 = 0x00000007, WGPUVertexFormat_Unorm8x2 = 0x00000008,
    WGPUVertexFormat_Unorm8x4 = 0x00000009, WGPUVertexFormat_Snorm8 = 0x0000000A,
    WGPUVertexFormat_Snorm8x2 = 0x0000000B, WGPUVertexFormat_Snorm8x4 = 0x0000000C,
    WGPUVertexFormat_Uint16 = 0x0000000D, WGPUVertexFormat_Uint16x2 = 0x0000000E,
    WGPUVertexFormat_Uint16x4 = 0x0000000F, WGPUVertexFormat_Sint16 = 0x00000010,
    WGPUVertexFormat_Sint16x2 = 0x00000011, WGPUVertexFormat_Sint16x4 = 0x00000012,
    WGPUVertexFormat_Unorm16 = 0x00000013, WGPUVertexFormat_Unorm16x2 = 0x00000014,
    WGPUVertexFormat_Unorm16x4 = 0x00000015, WGPUVertexFormat_Snorm16 = 0x00000016,
    WGPUVertexFormat_Snorm16x2 = 0x00000017, WGPUVertexFormat_Snorm16x4 = 0x00000018,
    WGPUVertexFormat_Float16 = 0x00000019, WGPUVertexFormat_Float16x2 = 0x0000001A,
    WGPUVertexFormat_Float16x4 = 0x0000001B, WGPUVertexFormat_Float32 = 0x0000001C,
    WGPUVertexFormat_Float32x2 = 0x0000001D, WGPUVertexFormat_Float32x3 = 0x0000001E,
    WGPUVertexFormat_Float32x4 = 0x0000001F, WGPUVertexFormat_Uint32 = 0x00000020,
    WGPUVertexFormat_Uint32x2 = 0x00000021, WGPUVertexFormat_Uint32x3 = 0x00000022,
    WGPUVertexFormat_Uint32x4 = 0x00000023, WGPUVertexFormat_Sint32 = 0x00000024,
    WGPUVertexFormat_Sint32x2 = 0x00000025, WGPUVertexFormat_Sint32x3 = 0x00000026,
    WGPUVertexFormat_Sint32x4 = 0x00000027, WGPUVertexFormat_Unorm10_10_10_2 = 0x00000028,
    WGPUVertexFormat_Unorm8x4BGRA = 0x00000029, WGPUVertexFormat_Force32 = 0x7FFFFFFF
} WGPUVertexFormat;

// Instance advances a vertex buffer once per instance instead of once per vertex.
typedef enum WGPUVertexStepMode {
    WGPUVertexStepMode_Undefined = 0x00000000, WGPUVertexStepMode_Vertex = 0x00000001,
    WGPUVertexStepMode_Instance = 0x00000002, WGPUVertexStepMode_Force32 = 0x7FFFFFFF
} WGPUVertexStepMode;

// wgpuInstanceWaitAny returns Success when at least one of the given futures completed. wait_for
// checks both that and the future's completed flag.
typedef enum WGPUWaitStatus {
    WGPUWaitStatus_Success = 0x00000001, WGPUWaitStatus_TimedOut = 0x00000002,
    WGPUWaitStatus_Error = 0x00000003, WGPUWaitStatus_Force32 = 0x7FFFFFFF
} WGPUWaitStatus;

// Usage constants are static const 64-bit integers, not enum members, so they combine with |
// without casts. A readback buffer with CopyDst | MapRead is 0x8 | 0x1 = 0x9.
typedef WGPUFlags WGPUBufferUsage;
static const WGPUBufferUsage WGPUBufferUsage_None = 0x0000000000000000;
// Without BufferMapExtendedUsages, a MapRead buffer may add only CopyDst and a MapWrite buffer
// only CopySrc.
static const WGPUBufferUsage WGPUBufferUsage_MapRead = 0x0000000000000001;
static const WGPUBufferUsage WGPUBufferUsage_MapWrite = 0x0000000000000002;
static const WGPUBufferUsage WGPUBufferUsage_CopySrc = 0x0000000000000004;
static const WGPUBufferUsage WGPUBufferUsage_CopyDst = 0x0000000000000008;
static const WGPUBufferUsage WGPUBufferUsage_Index = 0x0000000000000010;
static const WGPUBufferUsage WGPUBufferUsage_Vertex = 0x0000000000000020;
static const WGPUBufferUsage WGPUBufferUsage_Uniform = 0x0000000000000040;
static const WGPUBufferUsage WGPUBufferUsage_Storage = 0x0000000000000080;
static const WGPUBufferUsage WGPUBufferUsage_Indirect = 0x0000000000000100;
static const WGPUBufferUsage WGPUBufferUsage_QueryResolve = 0x0000000000000200;

// All is 0xF, the sum of Red 1, Green 2, Blue 4 and Alpha 8. A mask of None writes nothing and
// raises no error.
typedef WGPUFlags WGPUColorWriteMask;
static const WGPUColorWriteMask WGPUColorWriteMask_None = 0x0000000000000000;
static const WGPUColorWriteMask WGPUColorWriteMask_Red = 0x0000000000000001;
static const WGPUColorWriteMask WGPUColorWriteMask_Green = 0x0000000000000002;
static const WGPUColorWriteMask WGPUColorWriteMask_Blue = 0x0000000000000004;
static const WGPUColorWriteMask WGPUColorWriteMask_Alpha = 0x0000000000000008;
static const WGPUColorWriteMask WGPUColorWriteMask_All = 0x000000000000000F;

// Bits describing the memory heaps an adapter reports. They combine, e.g. DeviceLocal |
// HostVisible = 0x3.
typedef WGPUFlags WGPUHeapProperty;
static const WGPUHeapProperty WGPUHeapProperty_None = 0x0000000000000000;
static const WGPUHeapProperty WGPUHeapProperty_DeviceLocal = 0x0000000000000001;
static const WGPUHeapProperty WGPUHeapProperty_HostVisible = 0x0000000000000002;
static const WGPUHeapProperty WGPUHeapProperty_HostCoherent = 0x0000000000000004;
static const WGPUHeapProperty WGPUHeapProperty_HostUncached = 0x0000000000000008;
static const WGPUHeapProperty WGPUHeapProperty_HostCached = 0x0000000000000010;

// Passed to wgpuBufferMapAsync. The buffer needs the matching MapRead or MapWrite usage.
typedef WGPUFlags WGPUMapMode;
static const WGPUMapMode WGPUMapMode_None = 0x0000000000000000;
static const WGPUMapMode WGPUMapMode_Read = 0x0000000000000001;
static const WGPUMapMode WGPUMapMode_Write = 0x0000000000000002;

// Sets the visibility of a bind group layout entry. A binding read by both vertex and fragment
// shaders needs Vertex | Fragment = 0x3.
typedef WGPUFlags WGPUShaderStage;
static const WGPUShaderStage WGPUShaderStage_None = 0x0000000000000000;
static const WGPUShaderStage WGPUShaderStage_Vertex = 0x0000000000000001;
static const WGPUShaderStage WGPUShaderStage_Fragment = 0x0000000000000002;
static const WGPUShaderStage WGPUShaderStage_Compute = 0x0000000000000004;

// RenderAttachment (0x10) is the usage default_surface_configuration gives surface textures. A
// texture also needs TextureBinding to be sampled and CopySrc to be read back.
typedef WGPUFlags WGPUTextureUsage;
static const WGPUTextureUsage WGPUTextureUsage_None = 0x0000000000000000;
static const WGPUTextureUsage WGPUTextureUsage_CopySrc = 0x0000000000000001;
static const WGPUTextureUsage WGPUTextureUsage_CopyDst = 0x0000000000000002;
static const WGPUTextureUsage WGPUTextureUsage_TextureBinding = 0x0000000000000004;
static const WGPUTextureUsage WGPUTextureUsage_StorageBinding = 0x0000000000000008;
static const WGPUTextureUsage WGPUTextureUsage_RenderAttachment = 0x0000000000000010;
static const WGPUTextureUsage WGPUTextureUsage_TransientAttachment = 0x0000000000000020;
static const WGPUTextureUsage WGPUTextureUsage_StorageAttachment = 0x0000000000000040;

// ---- structs
typedef struct WGPUAdapterInfo WGPUAdapterInfo;
// These forward typedefs let a struct name another by its bare name before that struct's
// definition. WGPUAdapterInfo, for one, holds a WGPUChainedStruct pointer although
// WGPUChainedStruct is defined further down. This works only because a pointer, not a value, is
// used.
typedef struct WGPUBindGroupDescriptor WGPUBindGroupDescriptor;
typedef struct WGPUBindGroupEntry WGPUBindGroupEntry;
typedef struct WGPUBindGroupLayoutDescriptor WGPUBindGroupLayoutDescriptor;
typedef struct WGPUBindGroupLayoutEntry WGPUBindGroupLayoutEntry;
typedef struct WGPUBlendComponent WGPUBlendComponent;
typedef struct WGPUBlendState WGPUBlendState;
typedef struct WGPUBufferBindingLayout WGPUBufferBindingLayout;
typedef struct WGPUBufferDescriptor WGPUBufferDescriptor;
typedef struct WGPUBufferMapCallbackInfo WGPUBufferMapCallbackInfo;
typedef struct WGPUChainedStruct WGPUChainedStruct;
typedef struct WGPUColor WGPUColor;
typedef struct WGPUColorTargetState WGPUColorTargetState;
typedef struct WGPUCommandBufferDescriptor WGPUCommandBufferDescriptor;
typedef struct WGPUCommandEncoderDescriptor WGPUCommandEncoderDescriptor;
typedef struct WGPUCompilationInfo WGPUCompilationInfo;
typedef struct WGPUCompilationInfoCallbackInfo WGPUCompilationInfoCallbackInfo;
typedef struct WGPUCompilationMessage WGPUCompilationMessage;
typedef struct WGPUComputePassDescriptor WGPUComputePassDescriptor;
typedef struct WGPUComputePipelineDescriptor WGPUComputePipelineDescriptor;
typedef struct WGPUComputeState WGPUComputeState;
typedef struct WGPUConstantEntry WGPUConstantEntry;
typedef struct WGPUDawnTogglesDescriptor WGPUDawnTogglesDescriptor;
typedef struct WGPUDepthStencilState WGPUDepthStencilState;
typedef struct WGPUDeviceDescriptor WGPUDeviceDescriptor;
typedef struct WGPUDeviceLostCallbackInfo WGPUDeviceLostCallbackInfo;
typedef struct WGPUExtent3D WGPUExtent3D;
typedef struct WGPUFragmentState WGPUFragmentState;
typedef struct WGPUFuture WGPUFuture;
typedef struct WGPUFutureWaitInfo WGPUFutureWaitInfo;
typedef struct WGPUInstanceCapabilities WGPUInstanceCapabilities;
typedef struct WGPUInstanceDescriptor WGPUInstanceDescriptor;
typedef struct WGPULimits WGPULimits;
typedef struct WGPUMultisampleState WGPUMultisampleState;
typedef struct WGPUOrigin3D WGPUOrigin3D;
typedef struct WGPUPassTimestampWrites WGPUPassTimestampWrites;
typedef struct WGPUPipelineLayoutDescriptor WGPUPipelineLayoutDescriptor;
typedef struct WGPUPopErrorScopeCallbackInfo WGPUPopErrorScopeCallbackInfo;
typedef struct WGPUPrimitiveState WGPUPrimitiveState;
typedef struct WGPUQueueDescriptor WGPUQueueDescriptor;
typedef struct WGPUQueueWorkDoneCallbackInfo WGPUQueueWorkDoneCallbackInfo;
typedef struct WGPURenderPassColorAttachment WGPURenderPassColorAttachment;
typedef struct WGPURenderPassDepthStencilAttachment WGPURenderPassDepthStencilAttachment;
typedef struct WGPURenderPassDescriptor WGPURenderPassDescriptor;
typedef struct WGPURenderPipelineDescriptor WGPURenderPipelineDescriptor;
typedef struct WGPURequestAdapterCallbackInfo WGPURequestAdapterCallbackInfo;
typedef struct WGPURequestAdapterOptions WGPURequestAdapterOptions;
typedef struct WGPURequestDeviceCallbackInfo WGPURequestDeviceCallbackInfo;
typedef struct WGPUSamplerBindingLayout WGPUSamplerBindingLayout;
typedef struct WGPUSamplerDescriptor WGPUSamplerDescriptor;
typedef struct WGPUShaderModuleDescriptor WGPUShaderModuleDescriptor;
typedef struct WGPUShaderSourceWGSL WGPUShaderSourceWGSL;
typedef struct WGPUStencilFaceState WGPUStencilFaceState;
typedef struct WGPUStorageTextureBindingLayout WGPUStorageTextureBindingLayout;
typedef struct WGPUStringView WGPUStringView;
typedef struct WGPUSurfaceCapabilities WGPUSurfaceCapabilities;
typedef struct WGPUSurfaceConfiguration WGPUSurfaceConfiguration;
typedef struct WGPUSurfaceDescriptor WGPUSurfaceDescriptor;
typedef struct WGPUSurfaceSourceMetalLayer WGPUSurfaceSourceMetalLayer;
typedef struct WGPUSurfaceSourceWaylandSurface WGPUSurfaceSourceWaylandSurface;
typedef struct WGPUSurfaceSourceWindowsHWND WGPUSurfaceSourceWindowsHWND;
typedef struct WGPUSurfaceSourceXCBWindow WGPUSurfaceSourceXCBWindow;
typedef struct WGPUSurfaceSourceXlibWindow WGPUSurfaceSourceXlibWindow;
typedef struct WGPUSurfaceTexture WGPUSurfaceTexture;
typedef struct WGPUTexelCopyBufferInfo WGPUTexelCopyBufferInfo;
typedef struct WGPUTexelCopyBufferLayout WGPUTexelCopyBufferLayout;
typedef struct WGPUTexelCopyTextureInfo WGPUTexelCopyTextureInfo;
typedef struct WGPUTextureBindingLayout WGPUTextureBindingLayout;
typedef struct WGPUTextureDescriptor WGPUTextureDescriptor;
typedef struct WGPUTextureViewDescriptor WGPUTextureViewDescriptor;
typedef struct WGPUUncapturedErrorCallbackInfo WGPUUncapturedErrorCallbackInfo;
typedef struct WGPUVertexAttribute WGPUVertexAttribute;
typedef struct WGPUVertexBufferLayout WGPUVertexBufferLayout;
typedef struct WGPUVertexState WGPUVertexState;

// ---- callbacks
typedef void (*WGPUBufferMapCallback)(WGPUMapAsyncStatus status, struct WGPUStringView message, void* userdata1, void* userdata2);
// Every callback receives, untouched, the two userdata pointers stored in its callback info.
// wait_for_status points userdata1 at a local status and leaves userdata2 null. Message string
// views are valid only during the callback.
typedef void (*WGPUCompilationInfoCallback)(WGPUCompilationInfoRequestStatus status, struct WGPUCompilationInfo const * compilationInfo, void* userdata1, void* userdata2);
// The device-lost and uncaptured-error callbacks receive a pointer to the device handle, not the
// handle itself.
typedef void (*WGPUDeviceLostCallback)(WGPUDevice const * device, WGPUDeviceLostReason reason, struct WGPUStringView message, void* userdata1, void* userdata2);
typedef void (*WGPUPopErrorScopeCallback)(WGPUPopErrorScopeStatus status, WGPUErrorType type, struct WGPUStringView message, void* userdata1, void* userdata2);
typedef void (*WGPUQueueWorkDoneCallback)(WGPUQueueWorkDoneStatus status, struct WGPUStringView message, void* userdata1, void* userdata2);
typedef void (*WGPURequestAdapterCallback)(WGPURequestAdapterStatus status, WGPUAdapter adapter, struct WGPUStringView message, void* userdata1, void* userdata2);
typedef void (*WGPURequestDeviceCallback)(WGPURequestDeviceStatus status, WGPUDevice device, struct WGPUStringView message, void* userdata1, void* userdata2);
typedef void (*WGPUUncapturedErrorCallback)(WGPUDevice const * device, WGPUErrorType type, struct WGPUStringView message, void* userdata1, void* userdata2);

// Sixteen bytes, a pointer and a size_t, as asserted at the end. The data is NUL-terminated only
// when length is WGPU_STRLEN.
struct WGPUStringView {
    char const * data;
    size_t length;
};

// The string views point into memory the implementation owns until wgpuAdapterInfoFreeMembers, so
// code that keeps the text copies it first.
struct WGPUAdapterInfo {
    WGPUChainedStruct * nextInChain;
    WGPUStringView vendor;
    WGPUStringView architecture;
    WGPUStringView device;
    WGPUStringView description;
    WGPUBackendType backendType;
    WGPUAdapterType adapterType;
    uint32_t vendorID;
    uint32_t deviceID;
    uint32_t subgroupMinSize;
    uint32_t subgroupMaxSize;
};

// entries and entryCount describe a borrowed array that wgpuDeviceCreateBindGroup reads. Its
// binding numbers must match those of layout.
struct WGPUBindGroupDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUBindGroupLayout layout;
    size_t entryCount;
    WGPUBindGroupEntry const * entries;
};

// One entry binds one resource: a buffer with offset and size, a sampler, or a textureView, with
// the other handles null. A size of WGPU_WHOLE_SIZE binds from offset to the end of the buffer.
struct WGPUBindGroupEntry {
    WGPUChainedStruct * nextInChain;
    uint32_t binding;
    WGPUBuffer buffer;
    uint64_t offset;
    uint64_t size;
    WGPUSampler sampler;
    WGPUTextureView textureView;
};

struct WGPUBindGroupLayoutDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    size_t entryCount;
    WGPUBindGroupLayoutEntry const * entries;
};

// A minBindingSize of 0 skips the size check at creation and leaves it to draw or dispatch time.
// hasDynamicOffset makes the offset an argument of SetBindGroup.
struct WGPUBufferBindingLayout {
    WGPUChainedStruct * nextInChain;
    WGPUBufferBindingType type;
    WGPUBool hasDynamicOffset;
    uint64_t minBindingSize;
};

struct WGPUSamplerBindingLayout {
    WGPUChainedStruct * nextInChain;
    WGPUSamplerBindingType type;
};

struct WGPUTextureBindingLayout {
    WGPUChainedStruct * nextInChain;
    WGPUTextureSampleType sampleType;
    WGPUTextureViewDimension viewDimension;
    WGPUBool multisampled;
};

struct WGPUStorageTextureBindingLayout {
    WGPUChainedStruct * nextInChain;
    WGPUStorageTextureAccess access;
    WGPUTextureFormat format;
    WGPUTextureViewDimension viewDimension;
};

// visibility, a 64-bit flag set, sits at offset 16 after 4 padding bytes. bindingArraySize is at
// 24, and buffer at 32 after 4 more padding bytes. The static_asserts at the end pin these
// offsets.
struct WGPUBindGroupLayoutEntry {
    WGPUChainedStruct * nextInChain;
    uint32_t binding;
    WGPUShaderStage visibility;
    uint32_t bindingArraySize;
    WGPUBufferBindingLayout buffer;
    WGPUSamplerBindingLayout sampler;
    WGPUTextureBindingLayout texture;
    WGPUStorageTextureBindingLayout storageTexture;
};

// operation comes first in this struct, which is why blend_component's initialiser names it first.
struct WGPUBlendComponent {
    WGPUBlendOperation operation;
    WGPUBlendFactor srcFactor;
    WGPUBlendFactor dstFactor;
};

struct WGPUBlendState {
    WGPUBlendComponent color;
    WGPUBlendComponent alpha;
};

// mappedAtCreation gives a buffer that is mapped at once, without MapRead or MapWrite usage. size
// must then be a multiple of 4.
struct WGPUBufferDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUBufferUsage usage;
    uint64_t size;
    WGPUBool mappedAtCreation;
};

struct WGPUBufferMapCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPUBufferMapCallback callback;
    void* userdata1;
    void* userdata2;
};

// Extension structs hold this header by value as their first member. A pointer to the header, such
// as &source.chain in create_wgsl_module, therefore also points to the whole extension struct.
// next links further extensions, and the last has next null.
struct WGPUChainedStruct {
    struct WGPUChainedStruct * next;
    WGPUSType sType;
};

// The components are doubles, 8 bytes each, so a clear value is 32 bytes and starts at offset 40
// of a colour attachment.
struct WGPUColor {
    double r;
    double g;
    double b;
    double a;
};

// A null blend means the output replaces the target. ALPHA_BLENDING is meant to be pointed at from
// here.
struct WGPUColorTargetState {
    WGPUChainedStruct * nextInChain;
    WGPUTextureFormat format;
    WGPUBlendState const * blend;
    WGPUColorWriteMask writeMask;
};

struct WGPUCommandBufferDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
};

struct WGPUCommandEncoderDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
};

// messages points to messageCount entries that are valid only during the compilation-info
// callback.
struct WGPUCompilationInfo {
    WGPUChainedStruct * nextInChain;
    size_t messageCount;
    WGPUCompilationMessage const * messages;
};

struct WGPUCompilationInfoCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPUCompilationInfoCallback callback;
    void* userdata1;
    void* userdata2;
};

// lineNum and linePos locate the message in the WGSL source. offset and length give the span it
// covers.
struct WGPUCompilationMessage {
    WGPUChainedStruct * nextInChain;
    WGPUStringView message;
    WGPUCompilationMessageType type;
    uint64_t lineNum;
    uint64_t linePos;
    uint64_t offset;
    uint64_t length;
};

struct WGPUComputePassDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUPassTimestampWrites const * timestampWrites;
};

// The compute counterpart of the vertex and fragment states: a module, an entry point and override
// constants.
struct WGPUComputeState {
    WGPUChainedStruct * nextInChain;
    WGPUShaderModule module;
    WGPUStringView entryPoint;
    size_t constantCount;
    WGPUConstantEntry const * constants;
};

struct WGPUComputePipelineDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUPipelineLayout layout;
    WGPUComputeState compute;
};

// key names an override constant declared in the WGSL source. value is always a double and is
// converted to the constant's type.
struct WGPUConstantEntry {
    WGPUChainedStruct * nextInChain;
    WGPUStringView key;
    double value;
};

// Holds the chain header by value, so it travels in a nextInChain list. Toggle names are C
// strings, counted separately for the enabled and disabled lists.
struct WGPUDawnTogglesDescriptor {
    WGPUChainedStruct chain;
    size_t enabledToggleCount;
    const char* const * enabledToggles;
    size_t disabledToggleCount;
    const char* const * disabledToggles;
};

struct WGPUStencilFaceState {
    WGPUCompareFunction compare;
    WGPUStencilOperation failOp;
    WGPUStencilOperation depthFailOp;
    WGPUStencilOperation passOp;
};

// stencilReadMask and stencilWriteMask are 32-bit. default_depth_stencil_state sets all their
// bits, because 0 would mask every stencil value away.
struct WGPUDepthStencilState {
    WGPUChainedStruct * nextInChain;
    WGPUTextureFormat format;
    WGPUOptionalBool depthWriteEnabled;
    WGPUCompareFunction depthCompare;
    WGPUStencilFaceState stencilFront;
    WGPUStencilFaceState stencilBack;
    uint32_t stencilReadMask;
    uint32_t stencilWriteMask;
    int32_t depthBias;
    float depthBiasSlopeScale;
    float depthBiasClamp;
};

struct WGPUQueueDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
};

// Held by value inside WGPUDeviceDescriptor. Its mode decides where the device-lost callback may
// run.
struct WGPUDeviceLostCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPUDeviceLostCallback callback;
    void* userdata1;
    void* userdata2;
};

// Unlike the other callback infos, this one has no mode field. Its callback fires for errors that
// reach no error scope.
struct WGPUUncapturedErrorCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUUncapturedErrorCallback callback;
    void* userdata1;
    void* userdata2;
};

// defaultQueue and both callback infos are embedded by value. label ends at 24, and the count and
// two pointers fill bytes 24 to 48. defaultQueue takes 24 bytes, to 72. The device-lost info takes
// 40 bytes, to 112, and the uncaptured-error info 32 bytes, to 144, as asserted at the end.
struct WGPUDeviceDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    size_t requiredFeatureCount;
    WGPUFeatureName const * requiredFeatures;
    WGPULimits const * requiredLimits;
    WGPUQueueDescriptor defaultQueue;
    WGPUDeviceLostCallbackInfo deviceLostCallbackInfo;
    WGPUUncapturedErrorCallbackInfo uncapturedErrorCallbackInfo;
};

// default_extent_3d sets height and depthOrArrayLayers to 1, since 0 in either gives an empty
// texture. width is left for the caller.
struct WGPUExtent3D {
    uint32_t width;
    uint32_t height;
    uint32_t depthOrArrayLayers;
};

struct WGPUFragmentState {
    WGPUChainedStruct * nextInChain;
    WGPUShaderModule module;
    WGPUStringView entryPoint;
    size_t constantCount;
    WGPUConstantEntry const * constants;
    size_t targetCount;
    WGPUColorTargetState const * targets;
};

// Only an id. wait_for hands it to wgpuInstanceWaitAny inside a WGPUFutureWaitInfo.
struct WGPUFuture {
    uint64_t id;
};

// wgpuInstanceWaitAny writes completed. wait_for starts it at 0, so a future that did not finish
// keeps it at 0.
struct WGPUFutureWaitInfo {
    WGPUFuture future;
    WGPUBool completed;
};

// timedWaitAnyEnable must be nonzero when the instance is created, or wgpuInstanceWaitAny will not
// accept a nonzero timeout such as the one wait_for passes. timedWaitAnyMaxCount bounds the
// futures per call, and wait_for passes 1.
struct WGPUInstanceCapabilities {
    WGPUChainedStruct * nextInChain;
    WGPUBool timedWaitAnyEnable;
    size_t timedWaitAnyMaxCount;
};

struct WGPUInstanceDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUInstanceCapabilities capabilities;
};

// Filled by wgpuAdapterGetLimits and wgpuDeviceGetLimits. When used as requiredLimits, unrequested
// fields take WGPU_LIMIT_U32_UNDEFINED or WGPU_LIMIT_U64_UNDEFINED, by width. The 14 uint32 fields
// after the 8-byte pointer end at 64, where the first 64-bit field starts with no gap.
struct WGPULimits {
    WGPUChainedStruct * nextInChain;
    uint32_t maxTextureDimension1D;
    uint32_t maxTextureDimension2D;
    uint32_t maxTextureDimension3D;
    uint32_t maxTextureArrayLayers;
    uint32_t maxBindGroups;
    uint32_t maxBindGroupsPlusVertexBuffers;
    uint32_t maxBindingsPerBindGroup;
    uint32_t maxDynamicUniformBuffersPerPipelineLayout;
    uint32_t maxDynamicStorageBuffersPerPipelineLayout;
    uint32_t maxSampledTexturesPerShaderStage;
    uint32_t maxSamplersPerShaderStage;
    uint32_t maxStorageBuffersPerShaderStage;
    uint32_t maxStorageTexturesPerShaderStage;
    uint32_t maxUniformBuffersPerShaderStage;
    // These two 64-bit fields need no padding, since 64 is already a multiple of 8.
    uint64_t maxUniformBufferBindingSize;
    uint64_t maxStorageBufferBindingSize;
    uint32_t minUniformBufferOffsetAlignment;
    uint32_t minStorageBufferOffsetAlignment;
    uint32_t maxVertexBuffers;
    // maxVertexBuffers ends at 92, so 4 padding bytes place this field at 96.
    uint64_t maxBufferSize;
    uint32_t maxVertexAttributes;
    uint32_t maxVertexBufferArrayStride;
    uint32_t maxInterStageShaderVariables;
    uint32_t maxColorAttachments;
    uint32_t maxColorAttachmentBytesPerSample;
    uint32_t maxComputeWorkgroupStorageSize;
    uint32_t maxComputeInvocationsPerWorkgroup;
    uint32_t maxComputeWorkgroupSizeX;
    uint32_t maxComputeWorkgroupSizeY;
    uint32_t maxComputeWorkgroupSizeZ;
    uint32_t maxComputeWorkgroupsPerDimension;
    // The last field sits at 148. Its 4 bytes reach 152, a multiple of the struct's 8-byte
    // alignment, so there is no tail padding.
    uint32_t maxImmediateSize;
};

// mask has one bit per sample. WebGPU allows only a count of 1 or 4.
struct WGPUMultisampleState {
    WGPUChainedStruct * nextInChain;
    uint32_t count;
    uint32_t mask;
    WGPUBool alphaToCoverageEnabled;
};

struct WGPUOrigin3D {
    uint32_t x;
    uint32_t y;
    uint32_t z;
};

// An index field holds WGPU_QUERY_SET_INDEX_UNDEFINED when no timestamp is wanted at that end of
// the pass.
struct WGPUPassTimestampWrites {
    WGPUChainedStruct * nextInChain;
    WGPUQuerySet querySet;
    uint32_t beginningOfPassWriteIndex;
    uint32_t endOfPassWriteIndex;
};

// bindGroupLayouts[i] is the layout for @group(i) in WGSL. The count must not exceed the
// maxBindGroups limit.
struct WGPUPipelineLayoutDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    size_t bindGroupLayoutCount;
    WGPUBindGroupLayout const * bindGroupLayouts;
    // Non-zero only with the ChromiumExperimentalImmediateData feature. create_pipeline_layout
    // always passes 0.
    uint32_t immediateDataRangeByteSize;
};

struct WGPUPopErrorScopeCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPUPopErrorScopeCallback callback;
    void* userdata1;
    void* userdata2;
};

// unclippedDepth needs DepthClipControl. stripIndexFormat stays Undefined unless an indexed strip
// topology is drawn.
struct WGPUPrimitiveState {
    WGPUChainedStruct * nextInChain;
    WGPUPrimitiveTopology topology;
    WGPUIndexFormat stripIndexFormat;
    WGPUFrontFace frontFace;
    WGPUCullMode cullMode;
    WGPUBool unclippedDepth;
};

struct WGPUQueueWorkDoneCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPUQueueWorkDoneCallback callback;
    void* userdata1;
    void* userdata2;
};

// depthSlice at 16 and the 4 padding bytes after it put resolveTarget at 24. loadOp and storeOp
// fill bytes 32 to 40, and clearValue bytes 40 to 72. resolveTarget receives the resolved samples
// of a multisampled view when the pass ends.
struct WGPURenderPassColorAttachment {
    WGPUChainedStruct * nextInChain;
    WGPUTextureView view;
    uint32_t depthSlice;
    WGPUTextureView resolveTarget;
    WGPULoadOp loadOp;
    WGPUStoreOp storeOp;
    WGPUColor clearValue;
};

// depthClearValue is a float at 24 and is read only when depthLoadOp is Clear.
struct WGPURenderPassDepthStencilAttachment {
    WGPUChainedStruct * nextInChain;
    WGPUTextureView view;
    WGPULoadOp depthLoadOp;
    WGPUStoreOp depthStoreOp;
    float depthClearValue;
    WGPUBool depthReadOnly;
    WGPULoadOp stencilLoadOp;
    WGPUStoreOp stencilStoreOp;
    uint32_t stencilClearValue;
    WGPUBool stencilReadOnly;
};

// colorAttachments points to colorAttachmentCount entries that wgpuCommandEncoderBeginRenderPass
// reads during the call.
struct WGPURenderPassDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    size_t colorAttachmentCount;
    WGPURenderPassColorAttachment const * colorAttachments;
    WGPURenderPassDepthStencilAttachment const * depthStencilAttachment;
    WGPUQuerySet occlusionQuerySet;
    WGPUPassTimestampWrites const * timestampWrites;
};

// buffers holds one layout per vertex buffer slot. Entry i describes what
// wgpuRenderPassEncoderSetVertexBuffer binds at slot i.
struct WGPUVertexState {
    WGPUChainedStruct * nextInChain;
    WGPUShaderModule module;
    WGPUStringView entryPoint;
    size_t constantCount;
    WGPUConstantEntry const * constants;
    size_t bufferCount;
    WGPUVertexBufferLayout const * buffers;
};

// vertex, primitive and multisample are embedded by value, while depthStencil and fragment are
// optional pointers. A pipeline without a fragment state has no colour output.
struct WGPURenderPipelineDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUPipelineLayout layout;
    WGPUVertexState vertex;
    WGPUPrimitiveState primitive;
    WGPUDepthStencilState const * depthStencil;
    WGPUMultisampleState multisample;
    WGPUFragmentState const * fragment;
};

struct WGPURequestAdapterCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPURequestAdapterCallback callback;
    void* userdata1;
    void* userdata2;
};

// When compatibleSurface is set, the choice is limited to adapters that can present to that
// surface.
struct WGPURequestAdapterOptions {
    WGPUChainedStruct * nextInChain;
    WGPUFeatureLevel featureLevel;
    WGPUPowerPreference powerPreference;
    WGPUBool forceFallbackAdapter;
    WGPUBackendType backendType;
    WGPUSurface compatibleSurface;
};

struct WGPURequestDeviceCallbackInfo {
    WGPUChainedStruct * nextInChain;
    WGPUCallbackMode mode;
    WGPURequestDeviceCallback callback;
    void* userdata1;
    void* userdata2;
};

// default_sampler_descriptor sets lodMaxClamp to 32 and maxAnisotropy to 1. An anisotropy of 0 is
// invalid, and a value above 1 requires all three filters to be Linear.
struct WGPUSamplerDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUAddressMode addressModeU;
    WGPUAddressMode addressModeV;
    WGPUAddressMode addressModeW;
    WGPUFilterMode magFilter;
    WGPUFilterMode minFilter;
    WGPUMipmapFilterMode mipmapFilter;
    float lodMinClamp;
    float lodMaxClamp;
    WGPUCompareFunction compare;
    uint16_t maxAnisotropy;
};

// The source is not a field here. It arrives through nextInChain, as when create_wgsl_module
// chains a WGPUShaderSourceWGSL.
struct WGPUShaderModuleDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
};

struct WGPUShaderSourceWGSL {
    WGPUChainedStruct chain;
    WGPUStringView code;
};

// Filled by wgpuSurfaceGetCapabilities. The three arrays belong to the implementation until
// wgpuSurfaceCapabilitiesFreeMembers.
struct WGPUSurfaceCapabilities {
    WGPUChainedStruct * nextInChain;
    WGPUTextureUsage usages;
    size_t formatCount;
    WGPUTextureFormat const * formats;
    size_t presentModeCount;
    WGPUPresentMode const * presentModes;
    size_t alphaModeCount;
    WGPUCompositeAlphaMode const * alphaModes;
};

// usage needs 4 padding bytes before it, at 24. alphaMode at 56 and presentMode at 60 close the
// 64-byte struct.
struct WGPUSurfaceConfiguration {
    WGPUChainedStruct * nextInChain;
    WGPUDevice device;
    WGPUTextureFormat format;
    WGPUTextureUsage usage;
    uint32_t width;
    uint32_t height;
    size_t viewFormatCount;
    WGPUTextureFormat const * viewFormats;
    WGPUCompositeAlphaMode alphaMode;
    WGPUPresentMode presentMode;
};

struct WGPUSurfaceDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
};

// Each surface source starts with the chain header and goes into the nextInChain of a
// WGPUSurfaceDescriptor.
struct WGPUSurfaceSourceMetalLayer {
    WGPUChainedStruct chain;
    void * layer;
};

struct WGPUSurfaceSourceWaylandSurface {
    WGPUChainedStruct chain;
    void * display;
    void * surface;
};

struct WGPUSurfaceSourceWindowsHWND {
    WGPUChainedStruct chain;
    void * hinstance;
    void * hwnd;
};

struct WGPUSurfaceSourceXCBWindow {
    WGPUChainedStruct chain;
    void * connection;
    uint32_t window;
};

// window is 64-bit here but 32-bit in the XCB source, matching each library's window id type.
struct WGPUSurfaceSourceXlibWindow {
    WGPUChainedStruct chain;
    void * display;
    uint64_t window;
};

// texture is usable only when status is one of the two success values.
struct WGPUSurfaceTexture {
    WGPUChainedStruct * nextInChain;
    WGPUTexture texture;
    WGPUSurfaceGetCurrentTextureStatus status;
};

// bytesPerRow is the stride between rows of texels in the buffer. For
// wgpuCommandEncoderCopyTextureToBuffer it must be a multiple of 256, so a 100-pixel RGBA8 row of
// 400 bytes is padded to 512. wgpuQueueWriteTexture needs no such rounding.
struct WGPUTexelCopyBufferLayout {
    uint64_t offset;
    uint32_t bytesPerRow;
    uint32_t rowsPerImage;
};

struct WGPUTexelCopyBufferInfo {
    WGPUTexelCopyBufferLayout layout;
    WGPUBuffer buffer;
};

// origin counts texels from the corner of mip level mipLevel, and z selects the array layer or
// depth slice.
struct WGPUTexelCopyTextureInfo {
    WGPUTexture texture;
    uint32_t mipLevel;
    WGPUOrigin3D origin;
    WGPUTextureAspect aspect;
};

// size sits at 36, right after the 4-byte dimension. Being three uint32 values, it needs no
// padding and ends at 48, so mipLevelCount is at 52. viewFormats lists extra formats that views of
// the texture may use, such as its sRGB twin.
struct WGPUTextureDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUTextureUsage usage;
    WGPUTextureDimension dimension;
    WGPUExtent3D size;
    WGPUTextureFormat format;
    uint32_t mipLevelCount;
    uint32_t sampleCount;
    size_t viewFormatCount;
    WGPUTextureFormat const * viewFormats;
};

// mipLevelCount and arrayLayerCount default to their UNDEFINED sentinels, which cover the rest of
// the texture from the base level and layer.
struct WGPUTextureViewDescriptor {
    WGPUChainedStruct * nextInChain;
    WGPUStringView label;
    WGPUTextureFormat format;
    WGPUTextureViewDimension dimension;
    uint32_t baseMipLevel;
    uint32_t mipLevelCount;
    uint32_t baseArrayLayer;
    uint32_t arrayLayerCount;
    WGPUTextureAspect aspect;
    WGPUTextureUsage usage;
};

// offset counts bytes from the start of each vertex, and shaderLocation matches @location in WGSL.
struct WGPUVertexAttribute {
    WGPUChainedStruct * nextInChain;
    WGPUVertexFormat format;
    uint64_t offset;
    uint32_t shaderLocation;
};

// arrayStride is the byte distance between consecutive vertices, 20 in the example at
// WGPUVertexFormat.
struct WGPUVertexBufferLayout {
    WGPUChainedStruct * nextInChain;
    WGPUVertexStepMode stepMode;
    uint64_t arrayStride;
    size_t attributeCount;
    WGPUVertexAttribute const * attributes;
};

// ---- functions
WGPUInstance wgpuCreateInstance(WGPUInstanceDescriptor const * descriptor);
// The descriptor holds only a label. The platform window or layer comes in a surface source
// chained to it.
WGPUSurface wgpuInstanceCreateSurface(WGPUInstance instance, WGPUSurfaceDescriptor const * descriptor);
// Returns a future at once, and the adapter arrives in the callback. In WaitAnyOnly mode that
// callback runs only inside a wait such as wait_for.
WGPUFuture wgpuInstanceRequestAdapter(WGPUInstance instance, WGPURequestAdapterOptions const * options, WGPURequestAdapterCallbackInfo callbackInfo);
// Runs AllowProcessEvents callbacks that are ready, without blocking. Calling it in a loop is the
// polling that wait.hpp avoids.
void wgpuInstanceProcessEvents(WGPUInstance instance);
// Blocks for up to timeoutNS nanoseconds and sets completed on each future that finished. A
// nonzero timeout needs an instance created with timedWaitAnyEnable.
WGPUWaitStatus wgpuInstanceWaitAny(WGPUInstance instance, size_t futureCount, WGPUFutureWaitInfo * futures, uint64_t timeoutNS);
void wgpuInstanceRelease(WGPUInstance instance);
WGPUFuture wgpuAdapterRequestDevice(WGPUAdapter adapter, WGPUDeviceDescriptor const * options, WGPURequestDeviceCallbackInfo callbackInfo);
WGPUStatus wgpuAdapterGetInfo(WGPUAdapter adapter, WGPUAdapterInfo * info);
// Takes the struct by value and frees only the string memory it points to.
void wgpuAdapterInfoFreeMembers(WGPUAdapterInfo value);
WGPUStatus wgpuAdapterGetLimits(WGPUAdapter adapter, WGPULimits * limits);
void wgpuAdapterRelease(WGPUAdapter adapter);
WGPUStatus wgpuDeviceGetLimits(WGPUDevice device, WGPULimits * limits);
WGPUQueue wgpuDeviceGetQueue(WGPUDevice device);
WGPUBuffer wgpuDeviceCreateBuffer(WGPUDevice device, WGPUBufferDescriptor const * descriptor);
WGPUTexture wgpuDeviceCreateTexture(WGPUDevice device, WGPUTextureDescriptor const * descriptor);
WGPUSampler wgpuDeviceCreateSampler(WGPUDevice device, WGPUSamplerDescriptor const * descriptor);
WGPUBindGroupLayout wgpuDeviceCreateBindGroupLayout(WGPUDevice device, WGPUBindGroupLayoutDescriptor const * descriptor);
WGPUBindGroup wgpuDeviceCreateBindGroup(WGPUDevice device, WGPUBindGroupDescriptor const * descriptor);
WGPUPipelineLayout wgpuDeviceCreatePipelineLayout(WGPUDevice device, WGPUPipelineLayoutDescriptor const * descriptor);
WGPUShaderModule wgpuDeviceCreateShaderModule(WGPUDevice device, WGPUShaderModuleDescriptor const * descriptor);
WGPURenderPipeline wgpuDeviceCreateRenderPipeline(WGPUDevice device, WGPURenderPipelineDescriptor const * descriptor);
WGPUComputePipeline wgpuDeviceCreateComputePipeline(WGPUDevice device, WGPUComputePipelineDescriptor const * descriptor);
WGPUCommandEncoder wgpuDeviceCreateCommandEncoder(WGPUDevice device, WGPUCommandEncoderDescriptor const * descriptor);
// Pushes and pops pair up on the same device, last in first out. Each pop reports the first error
// of the filter's kind raised since its push, or NoError.
void wgpuDevicePushErrorScope(WGPUDevice device, WGPUErrorFilter filter);
WGPUFuture wgpuDevicePopErrorScope(WGPUDevice device, WGPUPopErrorScopeCallbackInfo callbackInfo);
void wgpuDeviceRelease(WGPUDevice device);
void wgpuDeviceAddRef(WGPUDevice device);
// Valid only while the buffer is mapped, from a Success in the map callback until wgpuBufferUnmap.
// offset must be a multiple of 8 and size a multiple of 4.
void * wgpuBufferGetMappedRange(WGPUBuffer buffer, size_t offset, size_t size);
void const * wgpuBufferGetConstMappedRange(WGPUBuffer buffer, size_t offset, size_t size);
// offset must be a multiple of 8 and size a multiple of 4. A size of WGPU_WHOLE_MAP_SIZE maps the
// rest of the buffer.
WGPUFuture wgpuBufferMapAsync(WGPUBuffer buffer, WGPUMapMode mode, size_t offset, size_t size, WGPUBufferMapCallbackInfo callbackInfo);
void wgpuBufferUnmap(WGPUBuffer buffer);
uint64_t wgpuBufferGetSize(WGPUBuffer buffer);
WGPUBufferUsage wgpuBufferGetUsage(WGPUBuffer buffer);
// Destroy frees the GPU memory at once while the handle stays valid. Release only drops one
// reference.
void wgpuBufferDestroy(WGPUBuffer buffer);
void wgpuBufferRelease(WGPUBuffer buffer);
void wgpuBufferAddRef(WGPUBuffer buffer);
WGPUTextureView wgpuTextureCreateView(WGPUTexture texture, WGPUTextureViewDescriptor const * descriptor);
uint32_t wgpuTextureGetWidth(WGPUTexture texture);
uint32_t wgpuTextureGetHeight(WGPUTexture texture);
uint32_t wgpuTextureGetDepthOrArrayLayers(WGPUTexture texture);
WGPUTextureFormat wgpuTextureGetFormat(WGPUTexture texture);
WGPUTextureUsage wgpuTextureGetUsage(WGPUTexture texture);
WGPUTextureDimension wgpuTextureGetDimension(WGPUTexture texture);
void wgpuTextureDestroy(WGPUTexture texture);
void wgpuTextureRelease(WGPUTexture texture);
void wgpuTextureAddRef(WGPUTexture texture);
void wgpuTextureViewRelease(WGPUTextureView textureView);
void wgpuTextureViewAddRef(WGPUTextureView textureView);
void wgpuSamplerRelease(WGPUSampler sampler);
void wgpuSamplerAddRef(WGPUSampler sampler);
void wgpuBindGroupLayoutRelease(WGPUBindGroupLayout bindGroupLayout);
void wgpuBindGroupLayoutAddRef(WGPUBindGroupLayout bindGroupLayout);
void wgpuBindGroupRelease(WGPUBindGroup bindGroup);
void wgpuBindGroupAddRef(WGPUBindGroup bindGroup);
void wgpuPipelineLayoutRelease(WGPUPipelineLayout pipelineLayout);
void wgpuShaderModuleRelease(WGPUShaderModule shaderModule);
WGPUFuture wgpuShaderModuleGetCompilationInfo(WGPUShaderModule shaderModule, WGPUCompilationInfoCallbackInfo callbackInfo);
void wgpuRenderPipelineRelease(WGPURenderPipeline renderPipeline);
void wgpuRenderPipelineAddRef(WGPURenderPipeline renderPipeline);
// Gives the layout of group groupIndex, as inferred for a pipeline created without an explicit
// layout.
WGPUBindGroupLayout wgpuRenderPipelineGetBindGroupLayout(WGPURenderPipeline renderPipeline, uint32_t groupIndex);
void wgpuComputePipelineRelease(WGPUComputePipeline computePipeline);
void wgpuComputePipelineAddRef(WGPUComputePipeline computePipeline);
WGPUBindGroupLayout wgpuComputePipelineGetBindGroupLayout(WGPUComputePipeline computePipeline, uint32_t groupIndex);
// bufferOffset and size must be multiples of 4. The data is copied before the call returns.
void wgpuQueueWriteBuffer(WGPUQueue queue, WGPUBuffer buffer, uint64_t bufferOffset, void const * data, size_t size);
// Unlike buffer-to-texture copies in an encoder, the bytesPerRow here needs no 256-byte alignment.
void wgpuQueueWriteTexture(WGPUQueue queue, WGPUTexelCopyTextureInfo const * destination, void const * data, size_t dataSize, WGPUTexelCopyBufferLayout const * dataLayout, WGPUExtent3D const * writeSize);
// Each command buffer is consumed by submission and cannot be submitted again.
void wgpuQueueSubmit(WGPUQueue queue, size_t commandCount, WGPUCommandBuffer const * commands);
// wait_for_submitted_work waits on this future, which completes once all work submitted before the
// call is done.
WGPUFuture wgpuQueueOnSubmittedWorkDone(WGPUQueue queue, WGPUQueueWorkDoneCallbackInfo callbackInfo);
void wgpuQueueRelease(WGPUQueue queue);
void wgpuQueueAddRef(WGPUQueue queue);
// The descriptor and the attachment arrays it points to are read only during this call.
WGPURenderPassEncoder wgpuCommandEncoderBeginRenderPass(WGPUCommandEncoder commandEncoder, WGPURenderPassDescriptor const * descriptor);
WGPUComputePassEncoder wgpuCommandEncoderBeginComputePass(WGPUCommandEncoder commandEncoder, WGPUComputePassDescriptor const * descriptor);
void wgpuCommandEncoderCopyTextureToTexture(WGPUCommandEncoder commandEncoder, WGPUTexelCopyTextureInfo const * source, WGPUTexelCopyTextureInfo const * destination, WGPUExtent3D const * copySize);
// bytesPerRow in the destination layout must be a multiple of 256.
void wgpuCommandEncoderCopyTextureToBuffer(WGPUCommandEncoder commandEncoder, WGPUTexelCopyTextureInfo const * source, WGPUTexelCopyBufferInfo const * destination, WGPUExtent3D const * copySize);
// sourceOffset, destinationOffset and size must all be multiples of 4.
void wgpuCommandEncoderCopyBufferToBuffer(WGPUCommandEncoder commandEncoder, WGPUBuffer source, uint64_t sourceOffset, WGPUBuffer destination, uint64_t destinationOffset, uint64_t size);
// Every pass begun on the encoder must be ended first. The encoder cannot be used afterwards.
WGPUCommandBuffer wgpuCommandEncoderFinish(WGPUCommandEncoder commandEncoder, WGPUCommandBufferDescriptor const * descriptor);
void wgpuCommandEncoderRelease(WGPUCommandEncoder commandEncoder);
void wgpuCommandBufferRelease(WGPUCommandBuffer commandBuffer);
void wgpuRenderPassEncoderSetPipeline(WGPURenderPassEncoder renderPassEncoder, WGPURenderPipeline pipeline);
void wgpuRenderPassEncoderSetVertexBuffer(WGPURenderPassEncoder renderPassEncoder, uint32_t slot, WGPUBuffer buffer, uint64_t offset, uint64_t size);
void wgpuRenderPassEncoderSetIndexBuffer(WGPURenderPassEncoder renderPassEncoder, WGPUBuffer buffer, WGPUIndexFormat format, uint64_t offset, uint64_t size);
// dynamicOffsets gives one offset per dynamic binding of the group, in binding order.
void wgpuRenderPassEncoderSetBindGroup(WGPURenderPassEncoder renderPassEncoder, uint32_t groupIndex, WGPUBindGroup group, size_t dynamicOffsetCount, uint32_t const * dynamicOffsets);
// baseVertex is signed and is added to each index before the vertex is fetched.
void wgpuRenderPassEncoderDrawIndexed(WGPURenderPassEncoder renderPassEncoder, uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex, uint32_t firstInstance);
void wgpuRenderPassEncoderDraw(WGPURenderPassEncoder renderPassEncoder, uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t firstInstance);
// Must come before wgpuCommandEncoderFinish.
void wgpuRenderPassEncoderEnd(WGPURenderPassEncoder renderPassEncoder);
void wgpuRenderPassEncoderRelease(WGPURenderPassEncoder renderPassEncoder);
void wgpuComputePassEncoderSetPipeline(WGPUComputePassEncoder computePassEncoder, WGPUComputePipeline pipeline);
void wgpuComputePassEncoderSetBindGroup(WGPUComputePassEncoder computePassEncoder, uint32_t groupIndex, WGPUBindGroup group, size_t dynamicOffsetCount, uint32_t const * dynamicOffsets);
// The counts are workgroups, not invocations. A 1920 by 1080 image with an 8 by 8 workgroup size
// needs 240 by 135 by 1 to cover every pixel.
void wgpuComputePassEncoderDispatchWorkgroups(WGPUComputePassEncoder computePassEncoder, uint32_t workgroupCountX, uint32_t workgroupCountY, uint32_t workgroupCountZ);
void wgpuComputePassEncoderEnd(WGPUComputePassEncoder computePassEncoder);
void wgpuComputePassEncoderRelease(WGPUComputePassEncoder computePassEncoder);
// The filled struct must later go to wgpuSurfaceCapabilitiesFreeMembers.
WGPUStatus wgpuSurfaceGetCapabilities(WGPUSurface surface, WGPUAdapter adapter, WGPUSurfaceCapabilities * capabilities);
void wgpuSurfaceCapabilitiesFreeMembers(WGPUSurfaceCapabilities value);
// Must come before wgpuSurfaceGetCurrentTexture, and be repeated with the new width and height
// after a resize.
void wgpuSurfaceConfigure(WGPUSurface surface, WGPUSurfaceConfiguration const * config);
void wgpuSurfaceUnconfigure(WGPUSurface surface);
// The texture it gives is drawn into, then handed over by wgpuSurfacePresent.
void wgpuSurfaceGetCurrentTexture(WGPUSurface surface, WGPUSurfaceTexture * surfaceTexture);
void wgpuSurfacePresent(WGPUSurface surface);
void wgpuSurfaceRelease(WGPUSurface surface);

#ifdef __cplusplus
}  // extern "C"

// Layout facts probed against the binary; a mismatch here corrupts memory silently at run time.
static_assert(sizeof(WGPUStringView) == 16);
// The 8-byte pointer, 29 uint32 fields (116 bytes), 3 uint64 fields (24 bytes) and a single 4-byte
// gap add up to 152.
static_assert(sizeof(WGPULimits) == 152);
// 8 + 14 × 4 = 64.
static_assert(offsetof(WGPULimits, maxUniformBufferBindingSize) == 64);
// The two binding sizes end at 80, and three uint32 fields end at 92, padded to 96.
static_assert(offsetof(WGPULimits, maxBufferSize) == 96);
// 96 + 8 = 104, then 11 uint32 fields reach 148.
static_assert(offsetof(WGPULimits, maxImmediateSize) == 148);
// binding ends at 12, and the 64-bit visibility is aligned up to 16.
static_assert(offsetof(WGPUBindGroupLayoutEntry, visibility) == 16);
// 16 + 8 = 24.
static_assert(offsetof(WGPUBindGroupLayoutEntry, bindingArraySize) == 24);
// bindingArraySize ends at 28, and the nested struct's pointer aligns buffer to 32.
static_assert(offsetof(WGPUBindGroupLayoutEntry, buffer) == 32);
// An 8-byte pointer plus 24-byte capabilities: a pointer, a WGPUBool with 4 padding bytes, and a
// size_t.
static_assert(sizeof(WGPUInstanceDescriptor) == 32);
static_assert(offsetof(WGPUInstanceDescriptor, capabilities) == 8);
static_assert(offsetof(WGPUInstanceCapabilities, timedWaitAnyEnable) == 8);
// The chain pointer and view are 8 bytes each, so 16.
static_assert(offsetof(WGPURenderPassColorAttachment, depthSlice) == 16);
// resolveTarget fills 24 to 32, and the two 4-byte ops fill 32 to 40.
static_assert(offsetof(WGPURenderPassColorAttachment, clearValue) == 40);
// 40 + 4 doubles of 8 bytes = 72.
static_assert(sizeof(WGPURenderPassColorAttachment) == 72);
// 16 + two 4-byte ops = 24.
static_assert(offsetof(WGPURenderPassDepthStencilAttachment, depthClearValue) == 24);
// sampleCount ends at 60, 4 padding bytes align viewFormatCount to 64, and viewFormats ends at 80.
static_assert(sizeof(WGPUTextureDescriptor) == 80);
// label ends at 24, usage at 32 and dimension at 36.
static_assert(offsetof(WGPUTextureDescriptor, size) == 36);
// size adds 12 bytes to 48, and format ends at 52.
static_assert(offsetof(WGPUTextureDescriptor, mipLevelCount) == 52);
static_assert(sizeof(WGPUSurfaceConfiguration) == 64);
static_assert(offsetof(WGPUSurfaceConfiguration, alphaMode) == 56);
// The chain header is 16 bytes (pointer, sType, 4 padding), display ends at 24 and window at 32.
static_assert(sizeof(WGPUSurfaceSourceXlibWindow) == 32);
static_assert(offsetof(WGPUSurfaceSourceXlibWindow, window) == 24);
static_assert(sizeof(WGPUSurfaceSourceWindowsHWND) == 32);
// Same layout as the Xlib source: two pointers after the 16-byte header.
static_assert(offsetof(WGPUSurfaceSourceWindowsHWND, hinstance) == 16);
static_assert(offsetof(WGPUSurfaceSourceWindowsHWND, hwnd) == 24);
// The 16-byte layout (a uint64 and two uint32) plus the buffer pointer make 24.
static_assert(sizeof(WGPUTexelCopyBufferInfo) == 24);
// texture 8, mipLevel 4, origin 12 and aspect 4 make 28, padded to 32.
static_assert(sizeof(WGPUTexelCopyTextureInfo) == 32);
static_assert(offsetof(WGPUDeviceDescriptor, uncapturedErrorCallbackInfo) == 112);
static_assert(sizeof(WGPUDeviceDescriptor) == 144);
// label ends at 24, six 4-byte enums end at 48, and lodMinClamp ends at 52.
static_assert(offsetof(WGPUSamplerDescriptor, lodMaxClamp) == 52);
// lodMaxClamp ends at 56 and compare at 60. The 2-byte maxAnisotropy is followed by padding to 64.
static_assert(offsetof(WGPUSamplerDescriptor, maxAnisotropy) == 60);
// Pins the format values this program passes most often. A renumbered member would otherwise still
// compile everywhere it is used.
static_assert(WGPUTextureFormat_R32Float == 0x0C && WGPUTextureFormat_RGBA8Unorm == 0x12 &&
              WGPUTextureFormat_RGBA8UnormSrgb == 0x13 && WGPUTextureFormat_BGRA8Unorm == 0x17 &&
              WGPUTextureFormat_BGRA8UnormSrgb == 0x18 && WGPUTextureFormat_RGBA32Float == 0x23 &&
              WGPUTextureFormat_RGBA32Uint == 0x24 && WGPUTextureFormat_Depth32Float == 0x2A);
#include "gpu/webgpu_abi_checks.hpp"
#endif

#endif  // ZELTRA_GPU_WEBGPU_H
