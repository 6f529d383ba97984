// The file verbs: new, encode, decode, show.
#include <QFile>
#include <QJsonDocument>
#include <cstdio>

#include "aggregate/image_band.h"
#include "aggregate/image_codec.h"
#include "cli_support.h"
#include "codeplug/freq_code.h"
#include "input_files.h"
#include "platform/file_io.h"
#include "storage/codeplug_files.h"
#include "storage/snapshot.h"
#include "textform/codeplug_json.h"
#include "textform/codeplug_summary.h"
#include "verb_files.h"
#include "verbs.h"

namespace torvik::cli {
namespace {

void AddBandOption(QCommandLineParser& parser, const char* description) {
    parser.addOption({"band", description, "CODE"});
}

// The band codes as a list: "48, 49, 50".
QString CodeList(const std::vector<std::int16_t>& codes) {
    QStringList texts;
    for (const std::int16_t code : codes) texts << QString::number(code);
    return texts.join(", ");
}

// The band an image is decoded with: --band when given, else the one the image itself tells
// (said on stderr, since nobody named it). Nothing after the usage error line.
std::optional<std::int16_t> DecodeBand(const QCommandLineParser& parser, const RadioImage& image) {
    if (parser.isSet("band")) {
        const auto band = ParseBandOption(parser, kDefaultBandCode);
        if (!band) UsageError("unknown band code '" + parser.value("band") + "'");
        return band;
    }
    const ImageBand chosen = BandOfImage(image);
    if (!chosen.code) {
        if (chosen.fitting.empty()) {
            UsageError(
                "the image fits no band: no band's receive range holds all its "
                "channels; name one with --band");
        } else {
            UsageError("the image fits bands " + CodeList(chosen.fitting) +
                       "; name one with --band");
        }
        return std::nullopt;
    }
    const std::string_view text = BandTextFromCode(*chosen.code);
    std::fprintf(stderr, "torvik-cli: decoded as band %d: %.*s\n", *chosen.code,
                 static_cast<int>(text.size()), text.data());
    return chosen.code;
}

}  // namespace

int RunNew(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCommonOptions(parser);
    AddBandOption(parser, "Band code (see 'torvik-cli bands'); default 3.");
    parser.addPositionalArgument("OUT.dat",
                                 "The data file to create (its channel file beside it).");
    if (auto done =
            ParseVerb(parser, arguments, 1, "Make a new codeplug and save it as a file pair.")) {
        return *done;
    }
    const auto band = ParseBandOption(parser, kDefaultBandCode);
    if (!band) return UsageError("unknown band code '" + parser.value("band") + "'");
    const QString given = parser.positionalArguments().at(0);
    const std::optional<QString> out = DataFileToWrite(given);
    if (!out) return kUsage;
    CliContext context = MakeContext(parser);
    Codeplug codeplug = FreshCodeplug(context, *band);
    if (!SaveCodeplug(out->toStdString(), codeplug, *context.reporter)) {
        return FailWithError(*context.reporter, "cannot save " + *out);
    }
    NoteDataFileWritten(given, *out);
    return kSuccess;
}

int RunEncode(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCommonOptions(parser);
    parser.addPositionalArgument("IN.dat", "The data file to encode.");
    parser.addPositionalArgument("OUT.img", "The 16384-byte image a write would send.");
    if (auto done = ParseVerb(parser, arguments, 2, "Encode a codeplug into the radio image.")) {
        return *done;
    }
    CliContext context = MakeContext(parser);
    const QString in = parser.positionalArguments().at(0);
    const QString out = parser.positionalArguments().at(1);
    VerbFiles files(context.factoryMode);
    files.addInput(in, FileKind::DataFile);
    files.addOutput(out);
    if (auto refused = files.refuseOutputOverInput()) return *refused;
    Codeplug codeplug = FreshCodeplug(context, kDefaultBandCode);
    if (!OpenDataFile(in, codeplug, *context.reporter)) return kFailure;
    const std::optional<EncodedImage> encoded = EncodeImage(codeplug, *context.reporter);
    if (!encoded) return FailWithError(*context.reporter, "cannot encode " + in);
    const auto& bytes = encoded->image().bytes();
    if (!WriteFileAtomically(
            out.toStdString(),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        return Fail("cannot write " + out);
    }
    return kSuccess;
}

int RunDecode(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCommonOptions(parser);
    AddBandOption(parser,
                  "Band code (see 'torvik-cli bands'); default: the band whose receive range "
                  "holds the image's channels, the one the image names or 3 when several do.");
    parser.addPositionalArgument("IN.img", "A 16384-byte radio image.");
    parser.addPositionalArgument("OUT.dat", "The data file to create.");
    if (auto done = ParseVerb(parser, arguments, 2,
                              "Decode a radio image as a completed read does, and save it.")) {
        return *done;
    }
    if (parser.isSet("band") && !ParseBandOption(parser, kDefaultBandCode)) {
        return UsageError("unknown band code '" + parser.value("band") + "'");
    }
    CliContext context = MakeContext(parser);
    const QString in = parser.positionalArguments().at(0);
    const QString given = parser.positionalArguments().at(1);
    const std::optional<QString> written = DataFileToWrite(given);
    if (!written) return kUsage;
    const QString& out = *written;
    VerbFiles files(context.factoryMode);
    files.addInput(in);
    files.addOutput(out, FileKind::DataFile);
    if (auto refused = files.refuseOutputOverInput()) return *refused;
    const std::optional<std::string> bytes = ReadInputFile(in);
    if (!bytes) return kFailure;
    if (bytes->size() != RadioImage::kSize) {
        return Fail(QString("%1 holds %2 bytes, not a %3-byte radio image")
                        .arg(in)
                        .arg(bytes->size())
                        .arg(RadioImage::kSize));
    }
    RadioImage image;
    std::copy(bytes->begin(), bytes->end(), image.block(0, RadioImage::kSize).begin());
    const std::optional<std::int16_t> band = DecodeBand(parser, image);
    if (!band) return kUsage;
    Codeplug codeplug = FreshCodeplug(context, *band);
    codeplug.image = image;
    DecodeImage(codeplug);
    TakeSnapshot(codeplug);
    if (!SaveCodeplug(out.toStdString(), codeplug, *context.reporter)) {
        return FailWithError(*context.reporter, "cannot save " + out);
    }
    NoteDataFileWritten(given, out);
    return kSuccess;
}

int RunShow(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCommonOptions(parser);
    parser.addOption({"json", "Print the whole codeplug as one JSON object."});
    parser.addPositionalArgument("IN.dat", "The data file to show.");
    if (auto done = ParseVerb(parser, arguments, 1, "Show a codeplug.")) return *done;
    CliContext context = MakeContext(parser);
    const QString in = parser.positionalArguments().at(0);
    Codeplug codeplug = FreshCodeplug(context, kDefaultBandCode);
    if (!OpenDataFile(in, codeplug, *context.reporter)) return kFailure;
    if (parser.isSet("json")) {
        std::fputs(
            QJsonDocument(CodeplugToJson(codeplug)).toJson(QJsonDocument::Indented).constData(),
            stdout);
        return kSuccess;
    }
    std::fputs(CodeplugSummary(codeplug, *context.reporter).c_str(), stdout);
    return kSuccess;
}

}  // namespace torvik::cli
