// fg_describe SOURCE.json ASSETS_DIR OUTPUT: compiles a screen description.

#include "tools/describe/DescriptionSource.h"

#include <QFile>
#include <cstdio>

// Exits with 2 on a usage error and 1 on any read, compile or write failure.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fg_describe SOURCE.json ASSETS_DIR OUTPUT\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fg_describe: cannot read %s\n", argv[1]);
        return 1;
    }
    // The assets folder is passed through, so picture and object names in the source resolve
    // against it.
    auto stored = fg::tools::compileDescription(source.readAll(), QString::fromLocal8Bit(argv[2]));
    if (!stored.ok()) {
        std::fprintf(stderr, "fg_describe: %s: %s\n", argv[1], stored.error().what.c_str());
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[3]));
    // The write succeeds only if every byte was written; a short write counts as a failure.
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(stored->data()), static_cast<qint64>(stored->size())) !=
            static_cast<qint64>(stored->size())) {
        std::fprintf(stderr, "fg_describe: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
