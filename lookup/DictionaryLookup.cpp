#include "lookup/DictionaryLookup.h"

#include "lookup/IndexBuilder.h"
#include "store/Connection.h"
#include "store/DictionaryTable.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lookup {
namespace {

FieldValue valueOf(const store::FieldView& field) {
    switch (field.kind) {
    case store::ValueKind::null:
        return {{}, ValueKind::null};
    case store::ValueKind::blob:
        return {field.text, ValueKind::blob};
    default:
        return {field.text, ValueKind::text};
    }
}

Entry entryOf(std::int64_t key, std::string_view word, std::string_view kramaMadya,
              std::string_view kramaInggil) {
    return Entry{key, {FieldValue{word}, FieldValue{kramaMadya}, FieldValue{kramaInggil}}};
}

} // namespace

DictionaryLookup::DictionaryLookup(store::Connection& connection)
    : connection_(connection)
    , search_(index_) {
    reload();
}

void DictionaryLookup::reload() {
    // The version first: a change made while reading is then noticed at the next search.
    dataVersion_ = connection_.dataVersion();
    IndexBuilder builder;
    // Read the file through a memory map while the whole dictionary passes by: no copy of each
    // page into the cache. The map is given up afterwards.
    connection_.runScript("PRAGMA mmap_size = 1073741824");
    const store::DictionaryTable table(connection_);
    table.forEachWord([&builder](std::int64_t key, const store::FieldView& word) {
        builder.addWord(key, valueOf(word));
    });
    table.forEachForms([&builder](std::int64_t key, const store::FieldView& kramaMadya,
                                  const store::FieldView& kramaInggil) {
        builder.addForms(key, valueOf(kramaMadya), valueOf(kramaInggil));
    });
    connection_.runScript("PRAGMA mmap_size = 0");
    index_ = builder.build();
    search_.forget();
    // Searches no longer read the file: its pages need not stay in memory; nor need the
    // building's scratch space, which the C library would otherwise keep for later.
    connection_.releaseMemory();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void DictionaryLookup::search(std::string_view filter, Scope scope) {
    if (connection_.dataVersion() != dataVersion_) {
        reload();
    } else {
        index_.applyChanges();
    }
    search_.run(filter, scope);
}

std::int64_t DictionaryLookup::add(std::string_view word, std::string_view kramaMadya,
                                   std::string_view kramaInggil) {
    const std::int64_t key = store::DictionaryTable(connection_).add(word, kramaMadya, kramaInggil);
    index_.add(entryOf(key, word, kramaMadya, kramaInggil));
    return key;
}

int DictionaryLookup::update(std::int64_t key, std::string_view word, std::string_view kramaMadya,
                             std::string_view kramaInggil) {
    const int changed =
        store::DictionaryTable(connection_).update(key, word, kramaMadya, kramaInggil);
    if (changed > 0 && index_.remove(key)) {
        index_.add(entryOf(key, word, kramaMadya, kramaInggil));
    }
    return changed;
}

int DictionaryLookup::remove(std::int64_t key) {
    const int changed = store::DictionaryTable(connection_).remove(key);
    index_.remove(key);
    return changed;
}

namespace {

Entry entryOf(std::int64_t key, const store::EntryForms& forms) {
    return entryOf(key, forms.word, forms.kramaMadya, forms.kramaInggil);
}

} // namespace

std::optional<store::EntryForms> DictionaryLookup::take(std::int64_t key) {
    std::optional<store::EntryForms> held = store::DictionaryTable(connection_).take(key);
    if (held) {
        index_.remove(key);
    }
    return held;
}

std::optional<store::EntryForms> DictionaryLookup::replace(std::int64_t key,
                                                           const store::EntryForms& forms) {
    std::optional<store::EntryForms> held = store::DictionaryTable(connection_).replace(key, forms);
    if (held && index_.remove(key)) {
        index_.add(entryOf(key, forms));
    }
    return held;
}

bool DictionaryLookup::restore(std::int64_t key, const store::EntryForms& forms) {
    const bool restored = store::DictionaryTable(connection_).restore(key, forms);
    if (restored) {
        index_.add(entryOf(key, forms));
    }
    return restored;
}

bool DictionaryLookup::removeIfUnchanged(std::int64_t key, const store::EntryForms& expected) {
    const bool removed = store::DictionaryTable(connection_).removeIfUnchanged(key, expected);
    if (removed) {
        index_.remove(key);
    }
    return removed;
}

bool DictionaryLookup::updateIfUnchanged(std::int64_t key, const store::EntryForms& expected,
                                         const store::EntryForms& forms) {
    const bool updated =
        store::DictionaryTable(connection_).updateIfUnchanged(key, expected, forms);
    if (updated && index_.remove(key)) {
        index_.add(entryOf(key, forms));
    }
    return updated;
}

} // namespace lookup
