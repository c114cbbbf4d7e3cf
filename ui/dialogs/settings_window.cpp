#include "ui/dialogs/settings_window.h"

#include "canvas/canvas_font.h"
#include "core/input_fields.h"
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

SettingsWindow::SettingsWindow(FlowSolution& flow, MainWindowLink& main, ErrorReporter& errors)
    : QWidget(main.mainWidget()), m_flow(flow), m_main(main), m_errors(errors)
{
    setObjectName(QStringLiteral("settingsWindow"));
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

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(248, 216, 75, 25);
    connect(m_okButton, &QPushButton::clicked, this, [this] { okClicked(); });
    PressOnEnter(*m_okButton);

    AddPicture(this, "gammaPicture", Picture(PictureId::GammaTimesTen), 24, 24);
    m_gammaField = AddField(this, "gammaField", 104, 40, 0, kMaxGammaTenths, kDefaultGammaTenths);
    AddPicture(this, "soundSpeedPicture", Picture(PictureId::SoundSpeed), 32, 88);
    m_soundSpeedField = AddField(this, "soundSpeedField", 104, 96, 0, 0, kDefaultSoundSpeed);
    auto* unit = new QLabel(QStringLiteral("м/с"), this);
    unit->setObjectName(QStringLiteral("soundSpeedUnitLabel"));
    unit->move(168, 104);
    unit->adjustSize();
    auto* particleCountLabel = new QLabel(QStringLiteral("число частиц"), this);
    particleCountLabel->setObjectName(QStringLiteral("particleCountLabel"));
    particleCountLabel->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 16, true, true));
    particleCountLabel->move(24, 176);
    particleCountLabel->adjustSize();
    m_particleCountField =
        AddField(this, "particleCountField", 152, 176, kMinParticleCount, kMaxParticleCount, kDefaultParticleCount);

    // A closed ring from OK; each spin field passes the focus on to its
    // edit line.
    setTabOrder(m_okButton, m_gammaField);
    setTabOrder(m_gammaField, m_soundSpeedField);
    setTabOrder(m_soundSpeedField, m_particleCountField);
    setTabOrder(m_particleCountField, m_okButton);

    setEnabled(false);
    fillFields();
}

void SettingsWindow::fillFields()
{
    m_soundSpeedField->setValue(LowBits(SoundSpeedSetting(m_flow.SoundSpeed)));
    m_gammaField->setValue(LowBits(GammaTenthsSetting(m_flow.Gamma)));
}

void SettingsWindow::okClicked() { close(); }

void SettingsWindow::closed()
{
    m_flow.SoundSpeed = m_soundSpeedField->value();
    m_flow.Gamma = GammaOfTenths(m_gammaField->value());
    hide();  // the main window takes input again
    m_main.apply();
    // a + 15 in 32-bit arithmetic, wrapping like the input's own integers.
    const auto bound = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_soundSpeedField->value()) + 15u);
    m_main.setSpeedLowerBound(bound);
}

// OK takes the focus each time the window opens, with its frame drawn as a
// window reached from the keyboard shows it, so Enter or Space closes the
// window at once. The first time the window is enabled only after it is
// shown, and a disabled widget takes no focus.
void SettingsWindow::FocusOk()
{
    if (!isEnabled() || !isVisible())
        return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    m_okButton->setFocus(Qt::TabFocusReason);
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FocusOk();
}

void SettingsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        FocusOk();
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    RunGuarded(m_errors, [this] { closed(); });
}

}  // namespace lambrika
