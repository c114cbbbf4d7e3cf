// Build tool: writes the program's 32 × 32 icon, kept as XPM pixel art, as
// the PNG that desktops' icon themes read.
#include <QImage>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull())
        return 1;
    return icon.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
