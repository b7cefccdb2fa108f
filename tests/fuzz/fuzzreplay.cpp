// Runs a fuzzer's harness once on every file of one or more corpus folders,
// so that the normal build replays the committed corpora. An input that
// breaks a check aborts the process; its name is the last one printed.

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

// The number of inputs replayed, -1 when the folder has none or one cannot be read.
int replayFolder(const QString &folder)
{
    const QFileInfoList inputs = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no inputs in %s\n", qPrintable(folder));
        return -1;
    }
    for (const QFileInfo &input : inputs) {
        QFile file(input.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(input.filePath()));
            return -1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(input.fileName()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
    return inputs.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER...\n", argv[0]);
        return 2;
    }
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const int count = replayFolder(QFile::decodeName(argv[i]));
        if (count < 0)
            return 1;
        replayed += count;
    }
    std::printf("%d inputs replayed\n", replayed);
    return 0;
}
