// A Vulkan layer for running the Windows program under Wine on SwiftShader. Wine's Vulkan makes
// a window's surface from an Xlib one; SwiftShader offers xcb surfaces only. This layer offers
// VK_KHR_xlib_surface and serves it with the xcb calls of the driver below, on the Xlib
// display's own xcb connection. A Windows machine's driver makes its own surfaces.
#include <X11/Xlib-xcb.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>
#define VK_USE_PLATFORM_XLIB_KHR
#define VK_USE_PLATFORM_XCB_KHR
#include <vulkan/vk_layer.h>
#include <vulkan/vulkan.h>

// Compared by strcmp against the application's extension names in create_instance.
static const char xlib_surface[] = "VK_KHR_xlib_surface";
static const char xcb_surface[] = "VK_KHR_xcb_surface";

// One chain below this layer for every instance and device of the process.
static PFN_vkGetInstanceProcAddr next_instance_proc_addr;
// Set by create_device. Only create_swapchain and layer_device_proc_addr call through it.
static PFN_vkGetDeviceProcAddr next_device_proc_addr;
// The most recently created instance. vkCreateDevice and the presentation-support query have no
// instance argument of their own, so their lookups go through this one; with several instances, it
// is always the last.
static VkInstance last_instance;

// The connection of each surface made here. A swapchain's shared-memory images are attached by
// the X server asynchronously; a swapchain released before the server got to them (a close
// request during start-up) makes it refuse the attachment, and the X error ends the process.
// So its creation waits for the server, as the Linux program does itself.
enum { most_surfaces = 16 };
// Sixteen slots filled in turn: the seventeenth surface reuses slot 0, and nothing here ever
// clears a slot.
static struct {
    VkSurfaceKHR surface;
    xcb_connection_t* connection;
} surfaces[most_surfaces];
// Guards both the table and the slot counter, since surfaces and swapchains may be made on
// different threads.
static pthread_mutex_t surfaces_lock = PTHREAD_MUTEX_INITIALIZER;

static void remember_connection(VkSurfaceKHR surface, xcb_connection_t* connection) {
    pthread_mutex_lock(&surfaces_lock);
    // Counts every surface ever remembered. Because 2^32 is a multiple of 16, wrapping past 2^32
    // restarts at slot 0 without skipping a slot.
    static unsigned next_slot;
    surfaces[next_slot % most_surfaces].surface = surface;
    surfaces[next_slot % most_surfaces].connection = connection;
    ++next_slot;
    pthread_mutex_unlock(&surfaces_lock);
}

static xcb_connection_t* connection_of(VkSurfaceKHR surface) {
    xcb_connection_t* connection = NULL;
    pthread_mutex_lock(&surfaces_lock);
    // Scans every slot without stopping early, so if the same handle sits in two slots, the later
    // index wins. NULL means the surface was not made by create_xlib_surface or has been pushed
    // out.
    for (int i = 0; i < most_surfaces; ++i) {
        if (surfaces[i].surface == surface) connection = surfaces[i].connection;
    }
    pthread_mutex_unlock(&surfaces_lock);
    return connection;
}

// Walks the pNext chain for the loader's link entry of the given type. Other entries of that
// sType, whose function is not VK_LAYER_LINK_INFO, are skipped.
static const VkBaseInStructure* find_link(const void* chain, VkStructureType type) {
    for (const VkBaseInStructure* entry = chain; entry; entry = entry->pNext) {
        // Both link structs start with sType, pNext and the function.
        if (entry->sType == type && ((const VkLayerInstanceCreateInfo*)entry)->function == VK_LAYER_LINK_INFO) {
            return entry;
        }
    }
    return NULL;
}

static VKAPI_ATTR VkResult VKAPI_CALL create_instance(const VkInstanceCreateInfo* info,
                                                     const VkAllocationCallbacks* allocator, VkInstance* instance) {
    VkLayerInstanceCreateInfo* link =
        (VkLayerInstanceCreateInfo*)find_link(info->pNext, VK_STRUCTURE_TYPE_LOADER_INSTANCE_CREATE_INFO);
    // Without the loader's link entry, there is no next layer to call.
    if (!link) return VK_ERROR_INITIALIZATION_FAILED;
    next_instance_proc_addr = link->u.pLayerInfo->pfnNextGetInstanceProcAddr;
    // Advances the link before calling down, so the layer below finds its own entry rather than
    // this layer's.
    link->u.pLayerInfo = link->u.pLayerInfo->pNext;

    // The same extensions, xcb surfaces for xlib ones.
    const char* names[info->enabledExtensionCount + 1];
    uint32_t count = 0;
    // First pass: when the application already enables xcb surfaces, xlib is dropped instead of
    // replaced, so xcb is never listed twice.
    int has_xcb = 0;
    for (uint32_t i = 0; i < info->enabledExtensionCount; ++i) {
        has_xcb |= !strcmp(info->ppEnabledExtensionNames[i], xcb_surface);
    }
    // For example, {surface, xlib} gives {surface, xcb}, and {xcb, xlib} gives {xcb}. count never
    // exceeds enabledExtensionCount.
    for (uint32_t i = 0; i < info->enabledExtensionCount; ++i) {
        const char* name = info->ppEnabledExtensionNames[i];
        if (strcmp(name, xlib_surface)) {
            names[count++] = name;
        } else if (!has_xcb) {
            names[count++] = xcb_surface;
        }
    }
    // A shallow copy in which only the extension list differs; names lives until the call below
    // returns.
    VkInstanceCreateInfo changed = *info;
    changed.enabledExtensionCount = count;
    changed.ppEnabledExtensionNames = names;
    // Looked up with a NULL instance, as global commands are.
    const PFN_vkCreateInstance next = (PFN_vkCreateInstance)next_instance_proc_addr(NULL, "vkCreateInstance");
    const VkResult result = next(&changed, allocator, instance);
    if (result == VK_SUCCESS) last_instance = *instance;
    return result;
}

static VKAPI_ATTR VkResult VKAPI_CALL create_device(VkPhysicalDevice physical_device, const VkDeviceCreateInfo* info,
                                                   const VkAllocationCallbacks* allocator, VkDevice* device) {
    VkLayerDeviceCreateInfo* link =
        (VkLayerDeviceCreateInfo*)find_link(info->pNext, VK_STRUCTURE_TYPE_LOADER_DEVICE_CREATE_INFO);
    if (!link) return VK_ERROR_INITIALIZATION_FAILED;
    // vkCreateDevice is found through this device link's instance lookup, using last_instance.
    const PFN_vkGetInstanceProcAddr instance_proc_addr = link->u.pLayerInfo->pfnNextGetInstanceProcAddr;
    next_device_proc_addr = link->u.pLayerInfo->pfnNextGetDeviceProcAddr;
    // The same advance as in create_instance, done before calling down.
    link->u.pLayerInfo = link->u.pLayerInfo->pNext;
    const PFN_vkCreateDevice next = (PFN_vkCreateDevice)instance_proc_addr(last_instance, "vkCreateDevice");
    return next(physical_device, info, allocator, device);
}

// Serves the xlib call with the driver's xcb one, using the Display's own xcb connection and the
// same window id.
static VKAPI_ATTR VkResult VKAPI_CALL create_xlib_surface(VkInstance instance, const VkXlibSurfaceCreateInfoKHR* info,
                                                         const VkAllocationCallbacks* allocator, VkSurfaceKHR* surface) {
    const PFN_vkCreateXcbSurfaceKHR next =
        (PFN_vkCreateXcbSurfaceKHR)next_instance_proc_addr(instance, "vkCreateXcbSurfaceKHR");
    VkXcbSurfaceCreateInfoKHR xcb = {.sType = VK_STRUCTURE_TYPE_XCB_SURFACE_CREATE_INFO_KHR};
    xcb.connection = XGetXCBConnection(info->dpy);
    xcb.window = (xcb_window_t)info->window;
    const VkResult result = next(instance, &xcb, allocator, surface);
    // Only successful surfaces are remembered, for create_swapchain to find.
    if (result == VK_SUCCESS) remember_connection(*surface, xcb.connection);
    return result;
}

// The round trip runs whether or not creation succeeded, but only for surfaces found by
// connection_of. The driver's result is returned unchanged.
static VKAPI_ATTR VkResult VKAPI_CALL create_swapchain(VkDevice device, const VkSwapchainCreateInfoKHR* info,
                                                      const VkAllocationCallbacks* allocator, VkSwapchainKHR* swapchain) {
    const PFN_vkCreateSwapchainKHR next = (PFN_vkCreateSwapchainKHR)next_device_proc_addr(device, "vkCreateSwapchainKHR");
    const VkResult result = next(device, info, allocator, swapchain);
    xcb_connection_t* connection = connection_of(info->surface);
    // A round trip: the server has handled every request before its reply.
    if (connection) free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), NULL));
    return result;
}

// Answers the xlib query with the xcb one on the Display's connection. The call carries no
// instance, so the lookup uses last_instance.
static VKAPI_ATTR VkBool32 VKAPI_CALL xlib_presentation_support(VkPhysicalDevice physical_device, uint32_t queue_family,
                                                               Display* display, VisualID visual) {
    const PFN_vkGetPhysicalDeviceXcbPresentationSupportKHR next =
        (PFN_vkGetPhysicalDeviceXcbPresentationSupportKHR)next_instance_proc_addr(
            last_instance, "vkGetPhysicalDeviceXcbPresentationSupportKHR");
    return next(physical_device, queue_family, XGetXCBConnection(display), (xcb_visualid_t)visual);
}

// Declared ahead because own_functions lists them.
static VKAPI_ATTR PFN_vkVoidFunction VKAPI_CALL layer_device_proc_addr(VkDevice device, const char* name);
static VKAPI_ATTR PFN_vkVoidFunction VKAPI_CALL layer_instance_proc_addr(VkInstance instance, const char* name);

// Every name this layer answers itself; any other name passes down the chain.
static const struct {
    const char* name;
    PFN_vkVoidFunction function;
} own_functions[] = {
    {"vkGetInstanceProcAddr", (PFN_vkVoidFunction)layer_instance_proc_addr},
    {"vkGetDeviceProcAddr", (PFN_vkVoidFunction)layer_device_proc_addr},
    {"vkCreateInstance", (PFN_vkVoidFunction)create_instance},
    {"vkCreateDevice", (PFN_vkVoidFunction)create_device},
    {"vkCreateSwapchainKHR", (PFN_vkVoidFunction)create_swapchain},
    {"vkCreateXlibSurfaceKHR", (PFN_vkVoidFunction)create_xlib_surface},
    {"vkGetPhysicalDeviceXlibPresentationSupportKHR", (PFN_vkVoidFunction)xlib_presentation_support},
};

static PFN_vkVoidFunction own_function(const char* name) {
    for (size_t i = 0; i < sizeof own_functions / sizeof own_functions[0]; ++i) {
        if (!strcmp(name, own_functions[i].name)) return own_functions[i].function;
    }
    return NULL;
}

// Own functions come first, even before any instance exists. Other names go to the chain below, or
// get NULL before create_instance has stored it.
static VKAPI_ATTR PFN_vkVoidFunction VKAPI_CALL layer_instance_proc_addr(VkInstance instance, const char* name) {
    const PFN_vkVoidFunction own = own_function(name);
    if (own) return own;
    return next_instance_proc_addr ? next_instance_proc_addr(instance, name) : NULL;
}

static VKAPI_ATTR PFN_vkVoidFunction VKAPI_CALL layer_device_proc_addr(VkDevice device, const char* name) {
    // Device lookups return only these two of the layer's own functions; the rest of the table is
    // offered at instance level only.
    if (!strcmp(name, "vkGetDeviceProcAddr") || !strcmp(name, "vkCreateSwapchainKHR")) return own_function(name);
    return next_device_proc_addr ? next_device_proc_addr(device, name) : NULL;
}

// Needs loader interface version 2 or later and answers with 2; it gives no function for
// physical-device lookups.
VK_LAYER_EXPORT VKAPI_ATTR VkResult VKAPI_CALL vkNegotiateLoaderLayerInterfaceVersion(VkNegotiateLayerInterface* interface) {
    if (interface->loaderLayerInterfaceVersion < 2) return VK_ERROR_INITIALIZATION_FAILED;
    interface->loaderLayerInterfaceVersion = 2;
    interface->pfnGetInstanceProcAddr = layer_instance_proc_addr;
    interface->pfnGetDeviceProcAddr = layer_device_proc_addr;
    interface->pfnGetPhysicalDeviceProcAddr = NULL;
    return VK_SUCCESS;
}
