#include "tests/monkey/scratch_folder.h"

#include <QDir>
#include <QFile>

#include <initializer_list>
#include <random>
#include <stdexcept>

namespace lambrika::monkey {

namespace {
// The same size and seed give the same bytes in each run, so a failure on a noise file can be
// repeated. Each byte is the low 8 bits of one generator output.
QByteArray Noise(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}
}  // namespace

ScratchFolder::ScratchFolder(bool mayMount) : m_dir(QDir::tempPath() + QStringLiteral("/lambrika-monkey-XXXXXX"))
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make the scratch folder: " + m_dir.errorString().toStdString());
    const QString dir = m_dir.path();

    // Parameter files as the program writes them, at the start-up values and
    // at the edges of what the inputs and the settings accept.
    const QString defaults = Make("defaults.lmb", "340\r\n140\r\n680\r\n20\r\n");
    const QString extreme = Make("extreme.lmb", "-1000\r\n2000\r\n1000000\r\n180\r\n");
    const QString zeros = Make("zeros.lmb", "0\r\n0\r\n0\r\n0\r\n");
    const QString slow = Make("slow.lmb", "10000\r\n1\r\n365\r\n90\r\n");
    const QString farTail = Make("far-tail.lmb", "1000000000\r\n140\r\n5000\r\n20\r\n");
    const QString oddGas = Make("odd-gas.lmb", "340\r\n-500\r\n680\r\n45\r\n");
    const QString hugeA = Make("huge-a.lmb", "1e300\r\n1e300\r\n2147483647\r\n-2147483648\r\n");
    const QString reals = Make("reals.lmb", "340.6\n137\n\n  700\n20.5e0 trailing\n");
    const QString garbage = Make("garbage.lmb", "Ламбрика\r\nnan\r\ninf\r\n1e99999\r\n");
    const QString noise = Make("noise.lmb", Noise(4096, 1));
    const QString binary = Make("binary.bin", Noise(1 << 20, 2));
    const QString emptyFile = Make("empty.lmb", QByteArray());
    // What a file manager may hand the program at start-up: an a that no
    // settings field holds, γ and V1 far beyond any bound.
    const QString hugeSoundSpeed = Make("huge-sound-speed.lmb", "1e19\n140\n680\n20\n");
    const QString hugeGamma = Make("huge-gamma.lmb", "340\n1e300\n680\n20\n");
    const QString hugeSpeed = Make("huge-speed.lmb", "340\n140\n1e300\n20\n");
    const QString directory = dir + QStringLiteral("/folder.lmb");
    QDir().mkpath(directory);
    QDir().mkpath(dir + QStringLiteral("/picture.bmp"));  // "picture" + ".bmp" is a directory

    // A folder that cannot be written in (for a user who is not root), with
    // a file in it, and a path beneath a plain file, which nobody can write.
    m_readOnlyDir = dir + QStringLiteral("/read-only");
    QDir().mkpath(m_readOnlyDir);
    const QString locked = m_readOnlyDir + QStringLiteral("/locked.lmb");
    {
        QFile f(locked);
        if (f.open(QIODevice::WriteOnly))
            f.write("340\r\n140\r\n680\r\n20\r\n");
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(m_readOnlyDir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    const QString beneathFile = defaults + QStringLiteral("/inside.lmb");
    const QString missingFolder = dir + QStringLiteral("/missing/folder/params.lmb");
    const QString fresh = dir + QStringLiteral("/saved.lmb");
    const QString fresh2 = dir + QStringLiteral("/с пробелом и кириллицей.lmb");
    if (mayMount)
        m_full = std::make_unique<FullFolder>(dir + QStringLiteral("/full"));
    const QString full = fullPath();
    // Names in the full file system, or none.
    const auto inFull = [&full](std::initializer_list<const char*> names) {
        std::vector<QString> paths;
        if (!full.isEmpty())
            for (const char* name : names)
                paths.push_back(full + QLatin1Char('/') + QString::fromUtf8(name));
        return paths;
    };
    const auto append = [](std::vector<QString>& to, const std::vector<QString>& more) {
        to.insert(to.end(), more.begin(), more.end());
    };

    m_open = {defaults,
              extreme,
              zeros,
              slow,
              farTail,
              oddGas,
              hugeA,
              reals,
              garbage,
              noise,
              binary,
              emptyFile,
              directory,
              locked,
              beneathFile,
              missingFolder,
              fresh,
              fresh2,
              QStringLiteral("/dev/full")};
    // Saving over the garbage files would tidy them away; the start-up file
    // may be overwritten.
    m_save = {fresh,       fresh2,        defaults,
              directory,   locked,        m_readOnlyDir + QStringLiteral("/new.lmb"),
              beneathFile, missingFolder, QStringLiteral("/dev/full")};
    m_picture = {dir + QStringLiteral("/diagram"),
                 dir + QStringLiteral("/diagram.bmp"),
                 dir + QStringLiteral("/picture"),
                 m_readOnlyDir + QStringLiteral("/diagram"),
                 beneathFile,
                 dir + QStringLiteral("/missing/diagram")};
    append(m_save, inFull({"saved.lmb"}));
    append(m_picture, inFull({"diagram", "diagram.svg", "diagram.png"}));
    // Every format a window saves, chosen by the name's suffix: the
    // airfoil's picture as PNG and SVG, the worksheets' PDF, the tables' CSV,
    // and a name without one.
    m_export = {dir + QStringLiteral("/theory.csv"),
                dir + QStringLiteral("/chart.png"),
                dir + QStringLiteral("/airfoil.svg"),
                dir + QStringLiteral("/airfoil.SVG"),
                dir + QStringLiteral("/worksheet.pdf"),
                dir + QStringLiteral("/no-suffix"),
                directory,
                m_readOnlyDir + QStringLiteral("/theory.csv"),
                beneathFile,
                missingFolder,
                QStringLiteral("/dev/full")};
    append(m_export, inFull({"table.csv", "picture.png", "picture.svg", "worksheet.pdf"}));
    m_print = {dir + QStringLiteral("/print.pdf"), dir + QStringLiteral("/missing/print.pdf")};
    append(m_print, inFull({"print.pdf"}));
    m_commandLine = {defaults, extreme,   hugeSoundSpeed, hugeGamma, hugeSpeed,    hugeA,
                     garbage,  emptyFile, noise,          directory, missingFolder};
    // A real dialog adds its default suffix to a name without one and asks
    // before it replaces a file; a directory's name opens it.
    m_dialog = {dir + QStringLiteral("/typed"),
                dir + QStringLiteral("/typed.svg"),
                dir + QStringLiteral("/typed.pdf"),
                defaults,
                dir + QStringLiteral("/chart.png"),
                directory,
                missingFolder,
                QStringLiteral("relative-name"),
                QStringLiteral("рисунок.png")};
    append(m_dialog, inFull({"typed", "typed.png", "saved.lmb"}));
}

QString ScratchFolder::fullPath() const { return m_full && m_full->mounted() ? m_full->path() : QString(); }

ScratchFolder::~ScratchFolder()
{
    m_full.reset();
    // Writable again, so that the folder can be removed.
    QFile::setPermissions(m_readOnlyDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ScratchFolder::Make(const QString& name, const QByteArray& bytes)
{
    QString path = m_dir.path() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

}  // namespace lambrika::monkey
