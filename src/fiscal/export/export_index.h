#pragma once

#include <QByteArray>

namespace morvel {

struct Services;

inline constexpr const char* exportIndexName = "index.xml";
inline constexpr const char* exportDtdName = "gdpdu-01-09-2004.dtd";

/// The index that tells an auditor's software how to read the exported files.
QByteArray exportIndex(const Services& services);

/// The index's document type: the file of that name in `data` when there is one, else our own for the elements we use.
QByteArray exportDtd(const Services& services);

} // namespace morvel
