#include "lookup/VectorWidth.h"

#include <cstdlib>
#include <string_view>

namespace lookup {

VectorWidth allowedVectorWidth() {
    static const VectorWidth allowed = [] {
        const char* asked = std::getenv("LORVANI_VECTOR_WIDTH");
        const std::string_view width = asked != nullptr ? asked : "";
        if (width == "plain") {
            return VectorWidth::plain;
        }
        if (width == "avx2") {
            return VectorWidth::avx2;
        }
        return VectorWidth::avx512;
    }();
    return allowed;
}

} // namespace lookup
