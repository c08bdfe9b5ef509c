// A library preloaded (LD_PRELOAD) into the game or the bench's baseline program that
// counts what a frame costs from outside the program's code: the swapped frames, with the
// times of the last ones, the heap allocations, the program's own apart from everyone
// else's, the bytes its textures hold, and the picture files it opens. The counters live
// in the file named by TATTLEWICK_PROBE_FILE, mapped shared, so the bench and the frame
// pacing test read them while the program runs (see bench/FrameProbeCounters.h and
// support/FrameProbeReader.h).
//
// Kept cheap: a swap costs a clock read and a few atomic writes; an allocation costs a
// return-address range check and an atomic add, and a short stack walk only when the
// caller is a runtime library (libc, libstdc++, libgcc_s, libm) whose caller decides.
// The allocator is glibc's own (__libc_malloc and friends): no dlsym on that path, so no
// recursion while the dynamic loader itself allocates. Built without allocation counting
// (FRAME_PROBE_SWAPS_ONLY) where the program runs under the address sanitizer, whose
// allocator must see every block.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <link.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <unwind.h>

// Only the types and enums of the GL calls wrapped below.
#include <GL/gl.h>

#include "FrameProbeCounters.h"

#define EXPORT __attribute__((visibility("default")))
#define THREAD_LOCAL __thread __attribute__((tls_model("initial-exec")))

// Where the counters go until the constructor has mapped the file, and for good when no
// file is named. The dynamic loader allocates before any constructor runs.
static struct FrameProbeCounters early;
static struct FrameProbeCounters* counters = &early;

static int64_t monotonicNs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}

// The next definition of `name` after this library's: the GL or C library's, looked up once.
static void* nextFunction(void** cached, const char* name) {
    void* next = __atomic_load_n(cached, __ATOMIC_ACQUIRE);
    if (!next) {
        next = dlsym(RTLD_NEXT, name);
        __atomic_store_n(cached, next, __ATOMIC_RELEASE);
    }
    return next;
}

// ---- Swaps -------------------------------------------------------------------------

// The real glXSwapBuffers(Display*, GLXDrawable); GLX's headers are not needed for a
// pointer and an XID.
typedef void (*SwapFunction)(void* display, unsigned long drawable);

EXPORT void glXSwapBuffers(void* display, unsigned long drawable) {
    static void* real;
    SwapFunction next = (SwapFunction)nextFunction(&real, "glXSwapBuffers");
    if (next) next(display, drawable);
    const int64_t now = monotonicNs();
    struct FrameProbeCounters* c = counters;
    int64_t none = 0;
    if (__atomic_compare_exchange_n(&c->firstSwapNs, &none, now, 0, __ATOMIC_RELAXED,
                                    __ATOMIC_RELAXED)) {
        __atomic_store_n(&c->pictureOpensBeforeFirstSwap,
                         __atomic_load_n(&c->pictureOpens, __ATOMIC_RELAXED), __ATOMIC_RELAXED);
        __atomic_store_n(&c->largerPictureOpensBeforeFirstSwap,
                         __atomic_load_n(&c->largerPictureOpens, __ATOMIC_RELAXED),
                         __ATOMIC_RELAXED);
    }
    __atomic_store_n(&c->lastSwapNs, now, __ATOMIC_RELAXED);
    // Swaps come from the one thread that draws: nothing else writes this slot meanwhile.
    const uint64_t swapped = __atomic_load_n(&c->swaps, __ATOMIC_RELAXED);
    __atomic_store_n(&c->swapTimesNs[swapped % FRAME_PROBE_SWAP_TIMES], now, __ATOMIC_RELAXED);
    __atomic_fetch_add(&c->swaps, 1, __ATOMIC_RELEASE);
}

// ---- Textures and the viewport ---------------------------------------------------

// The 2D textures of texture unit 0, as the game and the baseline draw: each name's bytes
// per level, from the glTexImage2D calls made while it was bound. Called from the one
// thread that draws, so the table needs no lock; only the totals are shared.
enum { kTextureSlots = 1024, kTextureLevels = 16 };
struct TextureRecord {
    GLuint name;
    int used;  // a deleted texture keeps its slot, empty, for its name's next use
    int64_t levelBytes[kTextureLevels];
};
static struct TextureRecord textures[kTextureSlots];
static GLuint boundTexture;

// The record of texture `name`, made when `make` is set; NULL when there is none, or when
// every slot holds another name (a program that made over kTextureSlots names: its later
// textures are counted as they come but never taken off).
static struct TextureRecord* textureRecord(GLuint name, int make) {
    for (unsigned i = 0; i < kTextureSlots; ++i) {
        struct TextureRecord* record = &textures[(name + i) % kTextureSlots];
        if (record->used && record->name == name) return record;
        if (!record->used) {
            if (!make) return NULL;
            record->used = 1;
            record->name = name;
            return record;
        }
    }
    return NULL;
}

// Bytes a texel of `internalFormat` takes as the program hands it over: its components,
// one byte each (the legacy 1 to 4 are counts of components).
static int64_t texelBytes(GLint internalFormat) {
    switch (internalFormat) {
    case 1:
    case GL_ALPHA:
    case GL_ALPHA8:
    case GL_LUMINANCE:
    case GL_LUMINANCE8:
    case GL_INTENSITY:
    case GL_INTENSITY8:
        return 1;
    case 2:
    case GL_LUMINANCE_ALPHA:
    case GL_LUMINANCE8_ALPHA8:
        return 2;
    case 3:
    case GL_RGB:
    case GL_RGB8:
        return 3;
    default:
        return 4;
    }
}

static void addTextureBytes(int64_t bytes) {
    __atomic_fetch_add(&counters->textureBytes, bytes, __ATOMIC_RELAXED);
}

typedef void (*BindTextureFunction)(GLenum target, GLuint texture);
typedef void (*TexImageFunction)(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                                 GLsizei height, GLint border, GLenum format, GLenum type,
                                 const void* pixels);
typedef void (*DeleteTexturesFunction)(GLsizei count, const GLuint* names);
typedef void (*ViewportFunction)(GLint x, GLint y, GLsizei width, GLsizei height);

EXPORT void glBindTexture(GLenum target, GLuint texture) {
    static void* real;
    BindTextureFunction next = (BindTextureFunction)nextFunction(&real, "glBindTexture");
    if (next) next(target, texture);
    if (target == GL_TEXTURE_2D) boundTexture = texture;
}

EXPORT void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                         GLsizei height, GLint border, GLenum format, GLenum type,
                         const void* pixels) {
    static void* real;
    TexImageFunction next = (TexImageFunction)nextFunction(&real, "glTexImage2D");
    if (next) next(target, level, internalFormat, width, height, border, format, type, pixels);
    if (target != GL_TEXTURE_2D || level < 0 || level >= kTextureLevels) return;
    const int64_t bytes =
        width > 0 && height > 0 ? (int64_t)width * height * texelBytes(internalFormat) : 0;
    struct TextureRecord* record = textureRecord(boundTexture, 1);
    addTextureBytes(bytes - (record ? record->levelBytes[level] : 0));
    if (record) record->levelBytes[level] = bytes;
    struct FrameProbeCounters* c = counters;
    __atomic_store_n(&c->lastUploadNs, monotonicNs(), __ATOMIC_RELAXED);
    __atomic_fetch_add(&c->textureUploads, 1, __ATOMIC_RELAXED);
}

EXPORT void glDeleteTextures(GLsizei count, const GLuint* names) {
    static void* real;
    DeleteTexturesFunction next = (DeleteTexturesFunction)nextFunction(&real, "glDeleteTextures");
    for (GLsizei i = 0; names && i < count; ++i) {
        struct TextureRecord* record = textureRecord(names[i], 0);
        for (int level = 0; record && level < kTextureLevels; ++level) {
            addTextureBytes(-record->levelBytes[level]);
            record->levelBytes[level] = 0;
        }
        // Deleting the bound texture binds the default one, 0, in its place.
        if (names[i] == boundTexture) boundTexture = 0;
    }
    if (next) next(count, names);
}

EXPORT void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    static void* real;
    ViewportFunction next = (ViewportFunction)nextFunction(&real, "glViewport");
    if (next) next(x, y, width, height);
    struct FrameProbeCounters* c = counters;
    if (__atomic_load_n(&c->viewportWidth, __ATOMIC_RELAXED) == width &&
        __atomic_load_n(&c->viewportHeight, __ATOMIC_RELAXED) == height)
        return;
    __atomic_store_n(&c->viewportWidth, (int64_t)width, __ATOMIC_RELAXED);
    __atomic_store_n(&c->viewportHeight, (int64_t)height, __ATOMIC_RELAXED);
    __atomic_store_n(&c->viewportChangedNs, monotonicNs(), __ATOMIC_RELAXED);
}

// ---- Picture files ------------------------------------------------------------------

// Counts `path` when it names a picture file, by its extension. Both programs open their
// pictures through stdio: the game through std::ifstream (fopen64), the baseline through
// fopen, its own and libpng's; the C library's fopen opens the file without calling
// open through the symbol table, so each file is counted once.
static void notePicture(const char* path) {
    const char* dot = path ? strrchr(path, '.') : NULL;
    if (!dot || (strcasecmp(dot, ".png") != 0 && strcasecmp(dot, ".jpg") != 0 &&
                 strcasecmp(dot, ".jpeg") != 0))
        return;
    struct FrameProbeCounters* c = counters;
    __atomic_fetch_add(&c->pictureOpens, 1, __ATOMIC_RELAXED);
    if (strstr(path, "2x/") || strstr(path, "4x/"))
        __atomic_fetch_add(&c->largerPictureOpens, 1, __ATOMIC_RELAXED);
}

typedef FILE* (*OpenFileFunction)(const char* path, const char* mode);

EXPORT FILE* fopen(const char* path, const char* mode) {
    static void* real;
    OpenFileFunction next = (OpenFileFunction)nextFunction(&real, "fopen");
    notePicture(path);
    return next ? next(path, mode) : NULL;
}

EXPORT FILE* fopen64(const char* path, const char* mode) {
    static void* real;
    OpenFileFunction next = (OpenFileFunction)nextFunction(&real, "fopen64");
    notePicture(path);
    return next ? next(path, mode) : NULL;
}

// ---- Whose allocation --------------------------------------------------------------

#ifndef FRAME_PROBE_SWAPS_ONLY

// Executable address ranges of the loaded objects that decide an allocation's owner,
// filled once by the constructor and read-only afterwards.
struct Range {
    uintptr_t start, end;
};
enum { kMostRanges = 16 };
struct RangeSet {
    int count;
    struct Range ranges[kMostRanges];
};
static struct RangeSet programCode;  // the main executable
static struct RangeSet runtimeCode;  // libc, libstdc++, libgcc_s, libm
static struct RangeSet probeCode;  // this library
static int rangesReady;

static int contains(const struct RangeSet* set, uintptr_t address) {
    for (int i = 0; i < set->count; ++i)
        if (address >= set->ranges[i].start && address < set->ranges[i].end) return 1;
    return 0;
}

static int isRuntimeLibrary(const char* path) {
    const char* base = strrchr(path, '/');
    base = base ? base + 1 : path;
    static const char* const names[] = {"libc.so", "libstdc++.so", "libgcc_s.so", "libm.so"};
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        if (strncmp(base, names[i], strlen(names[i])) == 0) return 1;
    return 0;
}

static int addRanges(struct dl_phdr_info* info, size_t size, void* data) {
    (void)size;
    int* index = data;
    const int first = (*index)++ == 0;  // the main program always comes first
    struct RangeSet* set = NULL;
    if (first)
        set = &programCode;
    else if (isRuntimeLibrary(info->dlpi_name))
        set = &runtimeCode;
    else {
        // This library: the object one of whose segments holds this very function.
        const uintptr_t self = (uintptr_t)&addRanges;
        for (int i = 0; i < info->dlpi_phnum && !set; ++i) {
            const ElfW(Phdr)* p = &info->dlpi_phdr[i];
            const uintptr_t start = info->dlpi_addr + p->p_vaddr;
            if (p->p_type == PT_LOAD && self >= start && self < start + p->p_memsz)
                set = &probeCode;
        }
    }
    if (!set) return 0;
    for (int i = 0; i < info->dlpi_phnum && set->count < kMostRanges; ++i) {
        const ElfW(Phdr)* p = &info->dlpi_phdr[i];
        if (p->p_type != PT_LOAD || !(p->p_flags & PF_X)) continue;
        const uintptr_t start = info->dlpi_addr + p->p_vaddr;
        set->ranges[set->count++] = (struct Range){start, start + p->p_memsz};
    }
    return 0;
}

// Set while this thread is inside the probe's allocation bookkeeping or inside the real
// operator new: an allocation made there is not counted again.
static THREAD_LOCAL int busy;

struct Walk {
    int frames;
    int own;
};

// Walks out past this library and the runtime libraries; the first frame beyond them
// tells whose allocation it is.
static _Unwind_Reason_Code walkFrame(struct _Unwind_Context* context, void* data) {
    struct Walk* walk = data;
    const uintptr_t ip = (uintptr_t)_Unwind_GetIP(context);
    if (++walk->frames > 32 || ip == 0) return _URC_END_OF_STACK;
    if (contains(&probeCode, ip - 1) || contains(&runtimeCode, ip - 1)) return _URC_NO_REASON;
    walk->own = contains(&programCode, ip - 1);
    return _URC_END_OF_STACK;
}

static void countAllocation(uintptr_t caller) {
    if (busy) return;
    int own = 0;
    if (__atomic_load_n(&rangesReady, __ATOMIC_ACQUIRE)) {
        if (contains(&programCode, caller - 1)) {
            own = 1;
        } else if (contains(&runtimeCode, caller - 1)) {
            busy = 1;
            struct Walk walk = {0, 0};
            _Unwind_Backtrace(walkFrame, &walk);
            own = walk.own;
            busy = 0;
        }
    }
    struct FrameProbeCounters* c = counters;
    __atomic_fetch_add(own ? &c->ownAllocations : &c->otherAllocations, 1, __ATOMIC_RELAXED);
}

#define CALLER() ((uintptr_t)__builtin_return_address(0))

// ---- The C allocator ---------------------------------------------------------------

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

EXPORT void* malloc(size_t size) {
    countAllocation(CALLER());
    return __libc_malloc(size);
}

EXPORT void* calloc(size_t count, size_t size) {
    countAllocation(CALLER());
    return __libc_calloc(count, size);
}

EXPORT void* realloc(void* block, size_t size) {
    // realloc(block, 0) frees; anything else may hand out a new block.
    if (size > 0) countAllocation(CALLER());
    return __libc_realloc(block, size);
}

EXPORT void* memalign(size_t alignment, size_t size) {
    countAllocation(CALLER());
    return __libc_memalign(alignment, size);
}

EXPORT void* aligned_alloc(size_t alignment, size_t size) {
    countAllocation(CALLER());
    return __libc_memalign(alignment, size);
}

EXPORT int posix_memalign(void** block, size_t alignment, size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    countAllocation(CALLER());
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *block = p;
    return 0;
}

// ---- operator new --------------------------------------------------------------------
// Wrapped too, so that the caller of `new` decides and not libstdc++, which the game's
// inlined containers and LLVM's alike call into. The block comes from glibc as libstdc++'s
// own would; only a failed allocation goes to the real operator, for its new-handler and
// its exception.

typedef void* (*NewFunction)(size_t);
typedef void* (*AlignedNewFunction)(size_t, size_t);

static void* realNew(const char* name, size_t size) {
    NewFunction next = (NewFunction)dlsym(RTLD_NEXT, name);
    busy = 1;
    void* p = next ? next(size) : NULL;
    busy = 0;
    return p;
}

static void* realAlignedNew(const char* name, size_t size, size_t alignment) {
    AlignedNewFunction next = (AlignedNewFunction)dlsym(RTLD_NEXT, name);
    busy = 1;
    void* p = next ? next(size, alignment) : NULL;
    busy = 0;
    return p;
}

static void* newBlock(uintptr_t caller, size_t size) {
    countAllocation(caller);
    return __libc_malloc(size ? size : 1);
}

static void* newAlignedBlock(uintptr_t caller, size_t size, size_t alignment) {
    countAllocation(caller);
    return __libc_memalign(alignment, size ? size : 1);
}

// operator new(size_t) and new[](size_t)
EXPORT void* _Znwm(size_t size) {
    void* p = newBlock(CALLER(), size);
    return p ? p : realNew("_Znwm", size);
}
EXPORT void* _Znam(size_t size) {
    void* p = newBlock(CALLER(), size);
    return p ? p : realNew("_Znam", size);
}
// The nothrow forms answer null on failure, as the real ones do once the new-handler gives up.
EXPORT void* _ZnwmRKSt9nothrow_t(size_t size, const void* tag) {
    (void)tag;
    return newBlock(CALLER(), size);
}
EXPORT void* _ZnamRKSt9nothrow_t(size_t size, const void* tag) {
    (void)tag;
    return newBlock(CALLER(), size);
}
// operator new(size_t, align_val_t) and new[]
EXPORT void* _ZnwmSt11align_val_t(size_t size, size_t alignment) {
    void* p = newAlignedBlock(CALLER(), size, alignment);
    return p ? p : realAlignedNew("_ZnwmSt11align_val_t", size, alignment);
}
EXPORT void* _ZnamSt11align_val_t(size_t size, size_t alignment) {
    void* p = newAlignedBlock(CALLER(), size, alignment);
    return p ? p : realAlignedNew("_ZnamSt11align_val_t", size, alignment);
}
EXPORT void* _ZnwmSt11align_val_tRKSt9nothrow_t(size_t size, size_t alignment, const void* tag) {
    (void)tag;
    return newAlignedBlock(CALLER(), size, alignment);
}
EXPORT void* _ZnamSt11align_val_tRKSt9nothrow_t(size_t size, size_t alignment, const void* tag) {
    (void)tag;
    return newAlignedBlock(CALLER(), size, alignment);
}

#endif  // FRAME_PROBE_SWAPS_ONLY

// ---- The counters file ---------------------------------------------------------------

// Runs before the program's own constructors (a preloaded library's come first), with
// every linked library loaded.
__attribute__((constructor)) static void startProbe(void) {
    early.startNs = monotonicNs();
#ifndef FRAME_PROBE_SWAPS_ONLY
    early.countsAllocations = 1;
    int index = 0;
    dl_iterate_phdr(addRanges, &index);
    __atomic_store_n(&rangesReady, 1, __ATOMIC_RELEASE);
#endif
    const char* path = getenv(FRAME_PROBE_FILE_VARIABLE);
    if (!path || !*path) return;
    const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat info;
    int sized = fstat(fd, &info) == 0;
    if (sized && info.st_size < (off_t)sizeof(struct FrameProbeCounters))
        sized = ftruncate(fd, sizeof(struct FrameProbeCounters)) == 0;
    void* shared = sized ? mmap(NULL, sizeof(struct FrameProbeCounters), PROT_READ | PROT_WRITE,
                                MAP_SHARED, fd, 0)
                         : MAP_FAILED;
    close(fd);
    if (shared == MAP_FAILED) return;
    // Still one thread: nothing counts between the copy and the switch.
    struct FrameProbeCounters* file = shared;
    file->countsAllocations = early.countsAllocations;
    file->startNs = early.startNs;
    file->ownAllocations = early.ownAllocations;
    file->otherAllocations = early.otherAllocations;
    __atomic_store_n(&counters, file, __ATOMIC_RELEASE);
    __atomic_store_n(&file->magic, FRAME_PROBE_MAGIC, __ATOMIC_RELEASE);
}
