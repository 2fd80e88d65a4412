#include "legacy/JetDictionaryReader.h"

#include "legacy/ConversionError.h"
#include "legacy/JetHeader.h"
#include "legacy/JetText.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <mdbtools.h>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace legacy {
namespace {

constexpr const char* tableName = "EngToMalay";
constexpr const char* idColumn = "Id";
// The text columns in the order JetEntry keeps them.
constexpr std::array<const char*, 3> textColumns = {"Istilah", "IstilahDesc", "IstilahDes"};

// A memo's 12-byte head: its length in the low 30 bits, where the text is in the top two (0x80:
// in its row, 0x40: on one page of its own, neither: on a chain of pages; never both).
constexpr std::uint32_t memoInline = 0x80000000;
constexpr std::uint32_t memoFlagsMask = 0xC0000000;
constexpr std::uint32_t memoLengthMask = 0x3FFFFFFF;
// Where a table's definition page keeps the last number its autonumber column handed out.
constexpr int jet3LastAutoNumberAt = 16;
constexpr int jet4LastAutoNumberAt = 20;
// Room for one piece of a long value; a piece never exceeds a page.
constexpr std::size_t memoPieceSize = 2 * MDB_PGSIZE;

// The catalogues' context for the conversion's refusals. What a damaged file holds wrongly is
// said in the reader's own words, as the detail after the translated sentence.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(legacy::ConversionError)
};

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

struct HandleCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

class Reader {
public:
    Reader(const std::filesystem::path& file, MdbHandle* mdb, bool isJet3, std::uintmax_t fileSize)
        : file_(file.string())
        , mdb_(mdb)
        , isJet3_(isJet3)
        , fileSize_(fileSize) {}

    JetDictionary read() {
        const std::unique_ptr<MdbTableDef, TableFreer> table(openTable());
        MdbColumn* id = column(table.get(), idColumn);
        std::array<MdbColumn*, 3> texts{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = column(table.get(), textColumns[i]);
        }
        checkColumns(table.get(), id, texts);
        checkLayout(table.get());

        std::vector<JetEntry> entries;
        std::set<std::int64_t> ids;
        mdb_rewind_table(table.get());
        while (mdb_fetch_row(table.get())) {
            JetEntry entry{readId(id), {}, {}, {}};
            std::string* values[] = {&entry.word, &entry.kramaMadya, &entry.kramaInggil};
            for (std::size_t i = 0; i < texts.size(); ++i) {
                *values[i] = readText(texts[i], entry.id);
            }
            if (!ids.insert(entry.id).second) {
                throw damaged("the Id " + std::to_string(entry.id) + " is used twice");
            }
            entries.push_back(std::move(entry));
        }
        if (entries.size() != table->num_rows) {
            throw damaged("the table " + std::string(tableName) + " says it holds " +
                          std::to_string(table->num_rows) + " entries, but " +
                          std::to_string(entries.size()) + " could be read");
        }
        // Ids go on after the last one handed out, even when its entry was deleted since.
        return {std::move(entries), std::int64_t{lastAutoNumber_} + 1};
    }

private:
    ConversionError damaged(const std::string& what) const {
        return ConversionError(Texts::tr("%1 is damaged: %2.").arg(q(file_), q(what)));
    }

    MdbTableDef* openTable() {
        if (mdb_read_catalog(mdb_, MDB_TABLE) == nullptr) {
            throw damaged("its list of tables cannot be read");
        }
        std::string tables;
        for (unsigned int i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (entry->object_type != MDB_TABLE) {
                continue;
            }
            if (g_ascii_strcasecmp(entry->object_name, tableName) == 0) {
                MdbTableDef* table = mdb_read_table(entry);
                // The definition page is at hand only until its columns are read.
                // Random autonumbers may be negative; they say nothing about the next Id.
                lastAutoNumber_ = std::max<std::int32_t>(
                    0, static_cast<std::int32_t>(mdb_get_int32(
                           mdb_->pg_buf, isJet3_ ? jet3LastAutoNumberAt : jet4LastAutoNumberAt)));
                if (table == nullptr || mdb_read_columns(table) == nullptr) {
                    mdb_free_tabledef(table);
                    throw damaged("the definition of the table " + std::string(tableName) +
                                  " cannot be read");
                }
                return table;
            }
            if (mdb_is_user_table(entry)) {
                tables += (tables.empty() ? "" : ", ") + std::string(entry->object_name);
            }
        }
        throw ConversionError(
            tables.empty()
                ? Texts::tr("%1 has no table %2, so it is not a Lorvani dictionary (it has no "
                            "tables).")
                      .arg(q(file_), QLatin1String(tableName))
                : Texts::tr("%1 has no table %2, so it is not a Lorvani dictionary (its tables: "
                            "%3).")
                      .arg(q(file_), QLatin1String(tableName), q(tables)));
    }

    MdbColumn* column(MdbTableDef* table, const char* name) const {
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (g_ascii_strcasecmp(column->name, name) == 0) {
                return column;
            }
        }
        throw ConversionError(
            Texts::tr("%1: the table %2 has no column %3, so it is not a Lorvani dictionary.")
                .arg(q(file_), QLatin1String(tableName), QLatin1String(name)));
    }

    void checkColumns(MdbTableDef* table, const MdbColumn* id,
                      const std::array<MdbColumn*, 3>& texts) const {
        std::string others;
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (column != id && std::find(texts.begin(), texts.end(), column) == texts.end()) {
                others += (others.empty() ? "" : ", ") + std::string(column->name);
            }
        }
        if (!others.empty()) {
            throw ConversionError(Texts::tr("%1: the table %2 has columns this program does not "
                                            "keep (%3); converting it would lose them.")
                                      .arg(q(file_), QLatin1String(tableName), q(others)));
        }
        if (id->col_type != MDB_BYTE && id->col_type != MDB_INT && id->col_type != MDB_LONGINT) {
            throw ConversionError(
                Texts::tr("%1: the column %2 of the table %3 does not hold whole numbers.")
                    .arg(q(file_), QLatin1String(idColumn), QLatin1String(tableName)));
        }
        for (const MdbColumn* text : texts) {
            if (text->col_type != MDB_TEXT && text->col_type != MDB_MEMO) {
                throw ConversionError(
                    Texts::tr("%1: the column %2 of the table %3 does not hold text.")
                        .arg(q(file_), QString::fromUtf8(text->name), QLatin1String(tableName)));
            }
        }
    }

    // Where each column's value lies in a row: a damaged number there would read one column's
    // bytes as another's, or as nothing, without any other sign.
    void checkLayout(MdbTableDef* table) const {
        std::vector<const MdbColumn*> byNumber(table->num_var_cols, nullptr);
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            const std::string name = column->name;
            const bool text = column->col_type == MDB_TEXT || column->col_type == MDB_MEMO;
            if (text && column->is_fixed) {
                throw damaged("the text column " + name + " is marked as one of fixed size");
            }
            if (column->is_fixed) {
                continue;
            }
            const unsigned int number = column->var_col_num;
            if (number >= byNumber.size()) {
                throw damaged("the column " + name + " is given the variable-column number " +
                              std::to_string(number) + ", but the table has only " +
                              std::to_string(byNumber.size()));
            }
            if (byNumber[number] != nullptr) {
                throw damaged("the columns " + std::string(byNumber[number]->name) + " and " +
                              name + " share the variable-column number " + std::to_string(number));
            }
            byNumber[number] = column;
        }
    }

    std::int64_t readId(const MdbColumn* id) const {
        const std::string_view stored = storedValue(id);
        const std::size_t size = id->col_type == MDB_BYTE ? 1 : id->col_type == MDB_INT ? 2 : 4;
        if (stored.size() < size) {
            throw damaged("an entry has no Id");
        }
        // libmdb's readers take a writable buffer but only read it.
        auto* value = const_cast<char*>(stored.data());
        switch (id->col_type) {
        case MDB_BYTE:
            return mdb_get_byte(value, 0);
        case MDB_INT:
            return static_cast<std::int16_t>(mdb_get_int16(value, 0));
        default:
            return static_cast<std::int32_t>(mdb_get_int32(value, 0));
        }
    }

    std::string readText(MdbColumn* column, std::int64_t id) {
        if (column->cur_value_len == 0) {
            return {};
        }
        const std::string stored =
            column->col_type == MDB_MEMO ? readMemo(column, id) : std::string(storedValue(column));
        try {
            return isJet3_ ? JetText::fromCodePage(stored, mdb_->f->code_page)
                           : JetText::fromJet4(stored);
        } catch (const ConversionError& error) {
            throw damaged(where(column, id) + ": " + error.what());
        }
    }

    // A damaged row can point outside its page; libmdb hands such places on as they are.
    std::string_view storedValue(const MdbColumn* column) const {
        const int start = column->cur_value_start;
        const int length = column->cur_value_len;
        if (start < 0 || length < 0 || start + length > mdb_->fmt->pg_size) {
            throw damaged("the column " + std::string(column->name) +
                          " of an entry points outside its page");
        }
        return {reinterpret_cast<const char*>(mdb_->pg_buf) + start,
                static_cast<std::size_t>(length)};
    }

    // A long text is kept in its row, on one page of its own or spread over a chain of pages;
    // libmdb follows the chain, one piece at a time.
    std::string readMemo(MdbColumn* column, std::int64_t id) {
        const std::string_view head = storedValue(column);
        if (head.size() < MDB_MEMO_OVERHEAD) {
            throw damaged(where(column, id) + ": the head of a long text is cut short");
        }
        std::array<char, MDB_MEMO_OVERHEAD> headCopy{};
        std::copy_n(head.begin(), headCopy.size(), headCopy.begin());
        const auto lengthAndFlags = static_cast<std::uint32_t>(mdb_get_int32(headCopy.data(), 0));
        const std::uint32_t flags = lengthAndFlags & memoFlagsMask;
        const std::size_t length = lengthAndFlags & memoLengthMask;
        if (flags == memoFlagsMask) {
            throw damaged(where(column, id) + ": the head of a long text has invalid flags");
        }
        if (flags == memoInline && length != head.size() - MDB_MEMO_OVERHEAD) {
            throw damaged(where(column, id) + ": a long text kept in its row says it holds " +
                          std::to_string(length) + " bytes, but " +
                          std::to_string(head.size() - MDB_MEMO_OVERHEAD) + " are there");
        }
        if (flags != memoInline && length >= fileSize_) {
            throw damaged(where(column, id) + ": a long text says it holds " +
                          std::to_string(length) + " bytes, more than the whole file");
        }

        std::string piece(memoPieceSize, '\0');
        std::string stored;
        column->bind_ptr = piece.data();
        std::size_t got = mdb_ole_read(mdb_, column, headCopy.data(), piece.size());
        while (got > 0 && stored.size() + got <= length) {
            stored.append(piece.data(), got);
            got = mdb_ole_read_next(mdb_, column, headCopy.data());
        }
        column->bind_ptr = nullptr;
        if (stored.size() != length) {
            throw damaged(where(column, id) + ": a long text of " + std::to_string(length) +
                          " bytes could not be read whole");
        }
        return stored;
    }

    static std::string where(const MdbColumn* column, std::int64_t id) {
        return "the entry with Id " + std::to_string(id) + ", column " + column->name;
    }

    std::string file_;
    MdbHandle* mdb_;
    bool isJet3_;
    std::uintmax_t fileSize_;
    std::int32_t lastAutoNumber_ = 0;
};

} // namespace

JetDictionary JetDictionaryReader::readAll(const std::filesystem::path& file) {
    const JetHeader header = JetHeader::of(file);
    const std::string name = file.string();
    if (!header.isJet()) {
        throw ConversionError(Texts::tr("%1 is not a Jet database (an old Lorvani dictionary): its "
                                        "first bytes are not those of one.")
                                  .arg(q(name)));
    }
    if (header.kind() == JetHeader::Kind::unknownVersion) {
        throw ConversionError(Texts::tr("%1 is damaged or too new: its header names Jet version "
                                        "%2, and only Jet 3 and Jet 4 can be read.")
                                  .arg(q(name))
                                  .arg(header.versionByte()));
    }
    const bool isJet3 = header.kind() == JetHeader::Kind::jet3;
    const std::uintmax_t pageSize = isJet3 ? 2048 : 4096;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size % pageSize != 0) {
        throw ConversionError(Texts::tr("%1 is cut short: it ends in the middle of a page (%2 "
                                        "bytes, not a whole number of %3-byte pages); it was not "
                                        "copied whole.")
                                  .arg(q(name))
                                  .arg(size)
                                  .arg(pageSize));
    }
    const std::unique_ptr<MdbHandle, HandleCloser> mdb(mdb_open(name.c_str(), MDB_NOFLAGS));
    if (!mdb) {
        throw ConversionError(
            Texts::tr("%1 is damaged: libmdb cannot open it as a Jet database.").arg(q(name)));
    }
    return Reader(file, mdb.get(), isJet3, size).read();
}

} // namespace legacy
