#pragma once

#include <cstdint>
#include <string_view>

namespace lookup {

// What kind of value a field holds. The engine lists NULL before every text and a BLOB after
// every text, and neither matches a search.
enum class ValueKind : std::uint8_t { null, text, blob };

// One field of an entry as the database holds it.
struct FieldValue {
    std::string_view text;
    ValueKind kind = ValueKind::text;
};

} // namespace lookup
