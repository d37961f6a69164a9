#pragma once

#include <QByteArray>

namespace morvel {

struct Services;

inline constexpr const char* exportIndexName = "index.xml";
inline constexpr const char* exportDtdName = "gdpdu-01-09-2004.dtd";

/// The index that tells an auditor's software how to read the exported files.
QByteArray exportIndex(const Services& services);

/// The index's document type, the official file as it is published, byte for byte.
QByteArray exportDtd();

} // namespace morvel
