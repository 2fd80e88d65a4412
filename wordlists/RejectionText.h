#pragma once

#include "wordlists/WordListContents.h"

#include <QString>

namespace wordlists {

// Why a row was rejected, in the user's language: "no Krama Inggil: a row needs three forms".
QString rejectionText(const RejectedRow& row);

} // namespace wordlists
