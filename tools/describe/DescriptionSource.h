#pragma once
// A screen description's readable source, a JSON document, compiled to the
// stored form. Picture and object files are named relative to an assets
// folder (the build's generated assets).

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"

#include <QByteArray>
#include <QString>

namespace fg::tools {

formats::Made<formats::ByteVector> compileDescription(const QByteArray& json, const QString& assetsDir);

}  // namespace fg::tools
