/*
 * Runs the lame program on a PCM wave and returns the MP3 bytes it writes. The wave is written to
 * a fixed file in workFolder, lame is started with fixed flags and awaited without a time limit,
 * and both files are removed afterwards whatever the outcome. Because the file names are fixed,
 * one workFolder can serve only one call at a time.
 */
#include "tools/wishes_assets/LameEncoder.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fg::tools {

formats::ByteVector encodeWithLame(const std::string& lame, const std::string& workFolder,
                                   const formats::ByteVector& pcmWave) {
    const std::string input = workFolder + "/song-source.wav";
    const std::string output = workFolder + "/song-source.mp3";
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(pcmWave.data()), static_cast<std::streamsize>(pcmWave.size()));
        if (!out) throw std::runtime_error("cannot write " + input);
    }
    QProcess process;
    // lame's own error messages go straight to this process's standard error.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -t leaves out the tag frame, -m m makes the output mono, and --abr with -b and -B sets the
    // average bit rate and its lower and upper limits.
    process.start(QString::fromStdString(lame),
                  {"--quiet", "-t", "--noreplaygain", "-m", "m", "--abr", QString::number(lameAverageKbps),
                   "-b", QString::number(lameLowKbps), "-B", QString::number(lameHighKbps),
                   QString::fromStdString(input), QString::fromStdString(output)});
    const bool finished = process.waitForFinished(-1);
    std::remove(input.c_str());
    // Failure means lame did not finish, crashed, or returned nonzero; any partial output is
    // deleted before throwing.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::remove(output.c_str());
        throw std::runtime_error(lame + " failed: " + process.errorString().toStdString());
    }
    std::ifstream in(output, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(output.c_str());
    const auto* begin = reinterpret_cast<const std::byte*>(bytes.data());
    return formats::ByteVector(begin, begin + bytes.size());
}

}  // namespace fg::tools
