/*
 * Puts an SDL_RWops in front of an InputFile: five callbacks reach a heap-allocated Reader through
 * the RWops' data1 field. The Reader holds the only read position, which seekTo sets, readFrom
 * advances and closeReader discards.
 */
#include "sdl_input_file.h"

namespace zum {

namespace {
struct Reader {
    const InputFile* file;
    Sint64 position = 0;
};

Reader& reader(SDL_RWops* rw) {
    return *static_cast<Reader*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL sizeOf(SDL_RWops* rw) {
    return static_cast<Sint64>(reader(rw).file->size());
}

Sint64 SDLCALL seekTo(SDL_RWops* rw, Sint64 offset, int whence) {
    Reader& r = reader(rw);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = r.position;
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(r.file->size());
    } else if (whence != RW_SEEK_SET) {
        return SDL_SetError("Unknown seek origin");
    }
    // The start itself is allowed: from the end of a 100-byte file, -100 gives position 0 and -101
    // is refused. Positions past the end are accepted.
    if (offset < -base) return SDL_SetError("Seek before the start of the file");
    r.position = base + offset;
    return r.position;
}

size_t SDLCALL readFrom(SDL_RWops* rw, void* into, size_t size, size_t count) {
    Reader& r = reader(rw);
    if (size == 0 || count == 0) return 0;
    // Keeps size * count from wrapping round to a small number.
    if (count > SIZE_MAX / size) count = SIZE_MAX / size;
    const auto got = r.file->readAt(static_cast<std::uint64_t>(r.position),
                                    static_cast<char*>(into), size * count);
    if (!got) {
        SDL_SetError("Error reading the file");
        return 0;
    }
    r.position += static_cast<Sint64>(*got);
    // SDL expects whole items, so 10 bytes read as 4-byte items return 2, though the position
    // moves by 10.
    return *got / size;
}

size_t SDLCALL writeTo(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("The file is open for reading only");
    return 0;
}

int SDLCALL closeReader(SDL_RWops* rw) {
    // The Reader goes first, since it is found through rw.
    delete &reader(rw);
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

SDL_RWops* rwFromInputFile(const InputFile& file) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->size = sizeOf;
    rw->seek = seekTo;
    rw->read = readFrom;
    rw->write = writeTo;
    rw->close = closeReader;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new Reader{&file};
    return rw;
}

}  // namespace zum
