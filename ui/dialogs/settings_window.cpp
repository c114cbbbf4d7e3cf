#include "ui/dialogs/settings_window.h"

#include "core/fp_check.h"
#include "core/numbers.h"
#include "resources/pictures.h"
#include "ui/dialogs/dialog_fonts.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_frames.h"
#include "ui/shell/window_links.h"
#include "ui/widgets/enter_presses_button.h"
#include "ui/widgets/int_spin_edit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lambrika {

namespace {

IntSpinEdit* AddField(QWidget* parent, const char* name, int x, int y, int min, int max, int value)
{
    auto* field = new IntSpinEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(x, y, 57, 22);
    field->setMinValue(min);
    field->setMaxValue(max);
    field->setValue(value);
    return field;
}

QLabel* AddPicture(QWidget* parent, const char* name, const QPixmap& pixmap, int x, int y)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(QPoint(x, y), pixmap.size()));
    return picture;
}

}  // namespace

TOpt::TOpt(FlowSolution& flow, MainWindowLink& main, ErrorReporter& errors)
    : QWidget(main.mainWidget()),
      m_flow(flow),
      m_main(main),
      m_errors(errors)
{
    setObjectName(QStringLiteral("Opt"));
    // Owned by the main window and modal to it: the window manager keeps it
    // above the main window, and the main window takes no input while it is
    // shown yet keeps its normal look.
    MakeCloseOnlyWindow(*this);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Настройки"));
    setFixedSize(359, 266);
    move(292, 118);
    setFont(DialogFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Light));  // the button-highlight colour
    setPalette(pal);
    setAutoFillBackground(true);

    m_bitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    m_bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bitBtn1->setGeometry(248, 216, 75, 25);
    connect(m_bitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    PressOnEnter(*m_bitBtn1);

    AddPicture(this, "Image1", Picture(PictureId::GammaTimesTen), 24, 24);
    m_cG1 = AddField(this, "cG1", 104, 40, 0, 100, 14);
    AddPicture(this, "Image2", Picture(PictureId::SoundSpeed), 32, 88);
    m_cc1 = AddField(this, "cc1", 104, 96, 0, 0, 340);
    auto* unit = new QLabel(QStringLiteral("м/с"), this);
    unit->setObjectName(QStringLiteral("Label1"));
    unit->move(168, 104);
    unit->adjustSize();
    auto* count = new QLabel(QStringLiteral("число частиц"), this);
    count->setObjectName(QStringLiteral("Label2"));
    QFont countFont(QStringLiteral("DejaVu Sans"));
    countFont.setPixelSize(16);
    countFont.setBold(true);
    countFont.setItalic(true);
    count->setFont(countFont);
    count->move(24, 176);
    count->adjustSize();
    m_spinEdit1 = AddField(this, "SpinEdit1", 152, 176, 10, 500, 100);

    setTabOrder(m_bitBtn1, m_cG1->lineEdit());
    setTabOrder(m_cG1->lineEdit(), m_cc1->lineEdit());
    setTabOrder(m_cc1->lineEdit(), m_spinEdit1->lineEdit());

    setEnabled(false);
    FormCreate();
}

void TOpt::FormCreate()
{
    m_cc1->setValue(static_cast<int>(static_cast<std::uint32_t>(Round(m_flow.SoundSpeed))));
    m_cG1->setValue(static_cast<int>(static_cast<std::uint32_t>(Round(m_flow.Gamma * 10.0L))));
}

void TOpt::BitBtn1Click()
{
    close();
}

void TOpt::FormClose()
{
    m_flow.SoundSpeed = m_cc1->value();
    m_flow.Gamma = fp::Store(static_cast<long double>(m_cG1->value()) / 10.0L);
    hide();  // the main window takes input again
    m_main.Button2Click();
    // cc1 + 15 in 32-bit arithmetic, wrapping like the input's own integers.
    const auto bound = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_cc1->value()) + 15u);
    m_main.SetSpeedLowerBound(bound);
}

void TOpt::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunGuarded(m_errors, [this] { FormClose(); });
}

}  // namespace lambrika
