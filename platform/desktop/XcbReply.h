#pragma once

#include <cstdlib>
#include <memory>

namespace ambrel {

struct FreeXcbReply {
    // xcb hands its replies over from malloc.
    void operator()(void* reply) const { std::free(reply); } // NOLINT(cppcoreguidelines-no-malloc)
};
// An xcb reply, freed with its owner.
template <class Reply> using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

} // namespace ambrel
