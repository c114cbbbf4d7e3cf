#include "ui/main/main_window.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/result_labels.h"
#include "resources/pictures.h"
#include "ui/canvas/bitmap_file.h"
#include "ui/main/diagram_svg.h"
#include "ui/main/diagram_view.h"
#include "ui/main/hodograph.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/window_activation.h"
#include "ui/shell/window_frames.h"
#include "ui/widgets/enter_presses_button.h"
#include "ui/widgets/int_spin_edit.h"
#include "core/fp_check.h"
#include "io/file_access.h"
#include "io/parameter_open.h"
#include "io/parameter_writer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace lambrika {

namespace {

QFont TimesFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

TMain::FileDialogs StandardFileDialogs()
{
    TMain::FileDialogs d;
    d.PictureSave = StandardFileDialog(
        QFileDialog::AcceptSave,
        QStringLiteral("Точечные рисунки (*.bmp);;Рисунки (*.bmp *.png *.jpg *.jpeg);;Все файлы (*)"), QString());
    d.ParameterSave = StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Файлы Ламбрика (lmb) (*.lmb)"),
                                         QStringLiteral("lmb"));
    d.ParameterOpen =
        StandardFileDialog(QFileDialog::AcceptOpen, QStringLiteral("Ламбрика (lmb) (*.lmb)"), QString());
    d.PngSave = StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Рисунки PNG (*.png);;Все файлы (*)"),
                                   QString());
    d.SvgSave = StandardFileDialog(QFileDialog::AcceptSave,
                                   QStringLiteral("Векторные рисунки SVG (*.svg);;Все файлы (*)"), QString());
    return d;
}

int LowBits(std::int64_t n)
{
    return static_cast<int>(static_cast<std::uint32_t>(n));
}

}  // namespace

TMain::TMain(FlowSolution& flow, FlightState& flight, ErrorReporter& errors, WindowActivation& activation,
             std::string decimalSeparator)
    : m_flow(flow),
      m_flight(flight),
      m_errors(errors),
      m_activation(activation),
      m_decimalSeparator(std::move(decimalSeparator)),
      m_canvas(kDiagramWidth, kDiagramHeight),
      m_dialogs(StandardFileDialogs())
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Ламбрика"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(TimesFont(13, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    BuildMenu();
    BuildControls();
    // A fixed size, so the window manager offers no resizing or maximising;
    // laid out now so the window knows that size before it is placed.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ensurePolished();
    layout()->activate();
    // The outer corner of the frame goes there.
    move(122, 143);
    m_activation.Track(this, [this] { Guarded([this] { FormActivate(); }); });

    Guarded([this] { FormCreate(); });
}

TMain::~TMain() = default;

QLabel* TMain::AddLabel(const char* name, const QString& text, int x, int y, const QFont& font, bool opaque)
{
    auto* label = new QLabel(text, centralWidget());
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setMargin(0);
    label->setAutoFillBackground(opaque);
    if (opaque) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        label->setPalette(pal);
    }
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* TMain::AddPicture(const char* name, const QPixmap& pixmap, int x, int y, int w, int h)
{
    auto* picture = new QLabel(centralWidget());
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(pixmap);
    picture->setScaledContents(true);
    picture->setGeometry(x, y, w, h);
    return picture;
}

void TMain::BuildControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(862, 511);
    setCentralWidget(client);

    const QFont bold13 = TimesFont(13, true);
    const QFont regular13 = TimesFont(13, false);
    const QFont bold16 = TimesFont(16, true);

    auto* bevel = new QFrame(client);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(632, 16, 213, 295);

    m_ris = new DiagramView([this]() -> const QImage& { return m_canvas.image(); },
                            QSize(kDiagramWidth, kDiagramHeight), client);
    m_ris->setObjectName(QStringLiteral("Ris"));
    m_ris->move(16, 16);
    connect(m_ris, &DiagramView::clicked, this, [this] { Guarded([this] { RisClick(); }); });

    AddPicture("Image1", Picture(PictureId::ProblemSketch), 640, 32, 145, 65);
    AddLabel("Label4", QStringLiteral("М="), 40, 40, regular13, false);
    AddLabel("Label5", QStringLiteral("м/с"), 768, 152, bold13, true);
    AddLabel("Label6", QStringLiteral("0"), 64, 40, bold13, true);
    AddLabel("Label7", QStringLiteral("о"), 768, 104, bold13, true);
    AddPicture("Image3", Picture(PictureId::PressureRatio), 40, 360, 40, 50);
    AddLabel("Label1", QStringLiteral("0"), 120, 428, bold13, true);
    AddLabel("Label2", QStringLiteral("0"), 80, 378, bold13, true);
    AddPicture("Image4", Picture(PictureId::SpeedRatio), 40, 304, 40, 50);
    AddLabel("Label8", QStringLiteral("0"), 80, 323, bold13, true);
    AddPicture("Image5", Picture(PictureId::TemperatureRatio), 40, 256, 40, 50);
    AddPicture("Image2", Picture(PictureId::DensityRatio), 40, 408, 75, 50);
    AddLabel("Label11", QStringLiteral("0"), 80, 274, bold13, true);
    AddPicture("Image6", Picture(PictureId::SoundSpeed), 696, 200, 33, 33);
    AddLabel("Label12", QStringLiteral("000"), 736, 202, bold16, true);
    AddPicture("Image7", Picture(PictureId::Gamma), 696, 248, 25, 25);
    AddLabel("Label13", QStringLiteral("0"), 728, 251, bold16, true);
    // The diagram shows through the white of the limiting-angle picture.
    AddPicture("Image8", Picture(PictureId::MaxWedgeAngle, Backdrop::Clear), 40, 88, 25, 25);
    AddLabel("Label3", QStringLiteral("00,0"), 88, 98, bold13, true);
    AddLabel("Label14", QStringLiteral("м/с"), 776, 204, bold13, true);
    AddLabel("Label15", QStringLiteral("о"), 112, 88, bold13, true);
    AddPicture("Image9", Picture(PictureId::WedgeAngle), 672, 112, 20, 20);
    AddPicture("Image10", Picture(PictureId::FreeStreamSpeed), 672, 152, 20, 20);

    m_spinEdit1 = new IntSpinEdit(client);
    m_spinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    m_spinEdit1->setFont(regular13);
    m_spinEdit1->setGeometry(696, 112, 65, 24);
    m_spinEdit1->setMinValue(1);
    m_spinEdit1->setMaxValue(180);
    m_spinEdit1->setValue(20);

    m_spinEdit2 = new IntSpinEdit(client);
    m_spinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    m_spinEdit2->setFont(regular13);
    m_spinEdit2->setGeometry(696, 152, 65, 24);
    m_spinEdit2->setMinValue(365);
    m_spinEdit2->setMaxValue(1000000);
    m_spinEdit2->setValue(365);
    connect(m_spinEdit2, &IntSpinEdit::clicked, this, [this] { Guarded([this] { SpinEdit2Click(); }); });

    m_button2 = new QPushButton(QStringLiteral("Применить"), client);
    m_button2->setObjectName(QStringLiteral("Button2"));
    m_button2->setGeometry(696, 432, 89, 25);
    connect(m_button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    PressOnEnter(*m_button2);

    const QChar separator = m_decimalSeparator.empty() ? QChar('.') : QString::fromStdString(m_decimalSeparator).at(0);
    for (IntSpinEdit* field : {m_spinEdit1, m_spinEdit2})
        field->setDecimalSeparator(separator);
    setTabOrder(m_spinEdit1->lineEdit(), m_spinEdit2->lineEdit());
    setTabOrder(m_spinEdit2->lineEdit(), m_button2);
}

void TMain::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [this](auto* owner, const char* name, const QString& text, void (TMain::*handler)()) {
        QAction* a = owner->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("N1"));
    QMenu* save = file->addMenu(QStringLiteral("Cохранить"));  // the first letter is a Latin C
    save->setObjectName(QStringLiteral("C1"));
    save->menuAction()->setObjectName(QStringLiteral("C1"));
    action(save, "lmb1", QStringLiteral("файл lmb"), &TMain::lmb1Click);
    action(save, "bmp1", QStringLiteral("файл bmp"), &TMain::bmp1Click);
    action(save, "png1", QStringLiteral("файл png"), &TMain::png1Click);
    action(save, "svg1", QStringLiteral("файл svg"), &TMain::svg1Click);
    action(file, "N6", QStringLiteral("Открыть"), &TMain::N6Click);
    action(file, "N4", QStringLiteral("Печать"), &TMain::N4Click);
    action(file, "N5", QStringLiteral("Выход"), &TMain::N5Click);
    action(bar, "N3", QStringLiteral("Графически"), &TMain::N3Click);
    action(bar, "N2", QStringLiteral("Настройки"), &TMain::N2Click);
    action(bar, "N8", QStringLiteral("Теория"), &TMain::N8Click);
    action(bar, "N7", QStringLiteral("Выход"), &TMain::N7Click);
}

void TMain::Guarded(const std::function<void()>& handler)
{
    RunGuarded(m_errors, handler);
}

void TMain::FormCreate()
{
    m_flow.Gamma = 1.4;
    m_flow.SoundSpeed = 340.0;
    m_spinEdit2->setValue(LowBits(Round(2.0L * m_flow.SoundSpeed)));
    Button2Click();
}

void TMain::FormActivate()
{
    m_spinEdit2->setIncrement(LowBits(Round(m_flow.SoundSpeed)));
    m_spinEdit1->setMinValue(0);
}

void TMain::SpinEdit2Click()
{
    SetCaption("Label6", MachNumberCaption(m_spinEdit2->value(), m_flow.SoundSpeed, m_decimalSeparator));
}

void TMain::Button2Click()
{
    ApplyInputs inputs;
    inputs.WedgeDegrees = m_spinEdit1->value();
    inputs.FreeStreamSpeed = m_spinEdit2->value();
    inputs.DecimalSeparator = m_decimalSeparator;
    SolveTrace trace;
    try {
        m_record.Run(m_flow, inputs, m_canvas, *this, trace);
    } catch (const std::exception& e) {
        m_ris->update();  // what was drawn before the failing step shows
        if (m_applyEnded)
            m_applyEnded(inputs, std::string(e.what()));
        throw;
    }
    m_ris->update();
    RepaintAndReactivate();
    if (m_applyEnded)
        m_applyEnded(inputs, std::nullopt);
}

// The window vanishes and is shown again, which repaints it and makes it the
// program's active window anew, with the activation handler that brings.
void TMain::RepaintAndReactivate()
{
    m_activation.Deactivate(this);
    if (!isVisible())
        show();
    update();
    // Behind the settings window the main window cannot become active.
    if (!BlockedByModal(*this))
        m_activation.Activate(this);
}

void TMain::N3Click()
{
    if (!m_windows.Form3)
        return;
    const int requested = m_windows.ParticleCount ? m_windows.ParticleCount->value() : 100;
    m_flight.ParticleCount = std::clamp(requested, 10, kMaxParticles);
    QWidget& form3 = *m_windows.Form3;
    form3.hide();
    // Shown and active again even when it had been minimised.
    form3.setWindowState(form3.windowState() & ~Qt::WindowMinimized);
    form3.show();
    form3.raise();
    form3.activateWindow();
    m_activation.Activate(&form3);
}

void TMain::N2Click()
{
    if (!m_windows.Opt)
        return;
    // Modal to this window: it takes no input until the settings window
    // closes, and keeps its look meanwhile.
    m_windows.Opt->show();
    m_windows.Opt->setEnabled(true);
    m_windows.Opt->raise();
    m_windows.Opt->activateWindow();
    m_activation.Activate(m_windows.Opt);
}

void TMain::RisClick()
{
    if (!m_windows.Form5)
        return;
    m_windows.Form5->show();
    m_windows.Form5->raise();
    m_windows.Form5->activateWindow();
    m_activation.Activate(m_windows.Form5);
}

// "Теория": the exact-theory window, brought to the front when already open.
void TMain::N8Click()
{
    if (!m_windows.Theory)
        return;
    m_windows.Theory->show();
    m_windows.Theory->raise();
    m_windows.Theory->activateWindow();
    m_activation.Activate(m_windows.Theory);
}

void TMain::bmp1Click()
{
    const std::optional<QString> name = m_dialogs.PictureSave(this);
    if (!name)
        return;
    SaveBitmapFile(m_canvas.image(), *name + QStringLiteral(".bmp"));
}

void TMain::png1Click()
{
    const std::optional<QString> name = m_dialogs.PngSave(this);
    if (!name)
        return;
    SavePngFile(m_canvas.image(), *name + QStringLiteral(".png"));
}

// The vector picture is the last drawing made again on a vector canvas.
void TMain::svg1Click()
{
    const std::optional<QString> name = m_dialogs.SvgSave(this);
    if (!name)
        return;
    SaveDiagramSvg(m_record, *name + QStringLiteral(".svg"));
}

// Saves the parameters of the last Apply. The file is written whole and
// then put in place, so a failed save leaves an earlier file intact.
void TMain::lmb1Click()
{
    const std::optional<QString> name = m_dialogs.ParameterSave(this);
    if (!name)
        return;
    ReplaceFileContents(name->toStdString(), FormatParameterFile(m_flow));
}

// Opens a parameter file: each value is stored as soon as it is read, and
// the first failure stops the command with what came before it done.
void TMain::N6Click()
{
    const std::optional<QString> name = m_dialogs.ParameterOpen(this);
    if (!name)
        return;
    if (!FileExists(name->toStdString()))
        return;
    OpenParameterFile(*name);
}

void TMain::OpenParameterFile(const QString& path)
{
    const double wedge = ReadParametersInto(ReadWholeFile(path.toStdString()), m_flow);
    m_spinEdit1->setValue(LowBits(Round(wedge)));
    m_spinEdit2->setValue(m_flow.FreeStreamSpeed);
    if (m_windows.SoundSpeedField)
        m_windows.SoundSpeedField->setValue(LowBits(Round(m_flow.SoundSpeed)));
    if (m_windows.GammaField)
        m_windows.GammaField->setValue(LowBits(Round(m_flow.Gamma * 10.0L)));
    Button2Click();
}

// Prints the client area on one landscape page, scaled from screen pixels
// (96 per inch) to the printer's resolution, without the button.
void TMain::N4Click()
{
    QPrinter* printer = m_printer;
    if (!printer) {
        if (QPrinterInfo::defaultPrinter().isNull())
            throw UserError("There is no default printer currently selected");
        if (!m_defaultPrinter)
            m_defaultPrinter = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter());
        printer = m_defaultPrinter.get();
    }
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setDocName(QStringLiteral("Ламбрика"));
    m_button2->hide();
    const auto showButton = qScopeGuard([this] { m_button2->show(); });
    const QPixmap client = centralWidget()->grab();
    QPainter painter;
    if (!painter.begin(printer))
        throw UserError("Printing failed");
    const double scaleX = printer->logicalDpiX() / 96.0;
    const double scaleY = printer->logicalDpiY() / 96.0;
    painter.drawPixmap(QRectF(0, 0, client.width() * scaleX, client.height() * scaleY), client,
                       QRectF(client.rect()));
    if (!painter.end())
        throw UserError("Printing failed");
}

// Closing the main window ends the program, whatever else is open.
void TMain::closeEvent(QCloseEvent* event)
{
    // Behind the settings window the window takes no input, its close box
    // included.
    if (BlockedByModal(*this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void TMain::N5Click()
{
    close();
}

void TMain::N7Click()
{
    close();
}

void TMain::SetWedgeAngleInput(std::int32_t degrees)
{
    m_spinEdit1->setValue(degrees);
}

void TMain::SetSpeedLowerBound(std::int32_t speed)
{
    m_spinEdit2->setMinValue(speed);
}

void TMain::SetCaption(std::string_view control, const std::string& text)
{
    const QString name = QString::fromUtf8(control.data(), static_cast<int>(control.size()));
    if (auto* label = centralWidget()->findChild<QLabel*>(name)) {
        label->setText(QString::fromStdString(text));
        label->adjustSize();
    }
}

void TMain::SetVisible(std::string_view control, bool visible)
{
    const QString name = QString::fromUtf8(control.data(), static_cast<int>(control.size()));
    if (auto* widget = centralWidget()->findChild<QWidget*>(name))
        widget->setVisible(visible);
}

}  // namespace lambrika
