#include "ui/main/main_window.h"

#include "core/errors.h"
#include "core/input_fields.h"
#include "core/numbers.h"
#include "core/apply_result.h"
#include "report/result_captions.h"
#include "resources/pictures.h"
#include "canvas/bitmap_file.h"
#include "canvas/canvas_font.h"
#include "canvas/diagram_svg.h"
#include "ui/main/diagram_view.h"
#include "diagram/apply_run.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/file_dialog.h"
#include "ui/main/main_window_place.h"
#include "ui/shell/menu_bar_keys.h"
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
#include <QFile>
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
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace lambrika {

namespace {

QFont TimesFont(int pixelSize, bool bold) { return PixelFont(QStringLiteral("Times New Roman"), pixelSize, bold); }

MainWindow::FileDialogs StandardFileDialogs()
{
    MainWindow::FileDialogs d;
    d.PictureSave = StandardFileDialog(
        QFileDialog::AcceptSave,
        QStringLiteral("Точечные рисунки (*.bmp);;Рисунки (*.bmp *.png *.jpg *.jpeg);;Все файлы (*)"), QString());
    d.ParameterSave = StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Файлы Ламбрика (lmb) (*.lmb)"),
                                         QStringLiteral("lmb"));
    d.ParameterOpen = StandardFileDialog(QFileDialog::AcceptOpen, QStringLiteral("Ламбрика (lmb) (*.lmb)"), QString());
    d.PngSave =
        StandardFileDialog(QFileDialog::AcceptSave, QStringLiteral("Рисунки PNG (*.png);;Все файлы (*)"), QString());
    d.SvgSave = StandardFileDialog(QFileDialog::AcceptSave,
                                   QStringLiteral("Векторные рисунки SVG (*.svg);;Все файлы (*)"), QString());
    return d;
}

}  // namespace

MainWindow::MainWindow(FlowSolution& flow, FlightState& flight, ErrorReporter& errors, WindowActivation& activation,
                       std::string decimalSeparator, const std::vector<WindowCommand>& windowCommands)
    : m_flow(flow),
      m_flight(flight),
      m_errors(errors),
      m_activation(activation),
      m_decimalSeparator(std::move(decimalSeparator)),
      m_canvas(kDiagramWidth, kDiagramHeight),
      m_dialogs(StandardFileDialogs())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Ламбрика"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(TimesFont(13, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    BuildMenu(windowCommands);
    BuildControls();
    // A fixed size, so the window manager offers no resizing or maximising;
    // laid out now so the window knows that size before it is placed.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ensurePolished();
    layout()->activate();
    // The outer corner of the frame goes there, unless that would put
    // "Применить" off a small screen. The frame is not known before the
    // window is shown; the style's title bar stands for the window
    // manager's.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QPoint applyCorner =
        m_applyButton->mapTo(this, QPoint(m_applyButton->width() - 1, m_applyButton->height() - 1)) + QPoint(0, title);
    move(MainWindowCorner(screen()->availableGeometry(), QPoint(122, 143), size() + QSize(0, title), applyCorner));
    m_activation.Track(this, [this] { Guarded([this] { activated(); }); });

    Guarded([this] { startUp(); });
}

MainWindow::~MainWindow() = default;

QLabel* MainWindow::AddLabel(const char* name, const QString& text, int x, int y, const QFont& font, bool opaque)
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

QLabel* MainWindow::AddPicture(const char* name, const QPixmap& pixmap, int x, int y, int w, int h)
{
    auto* picture = new QLabel(centralWidget());
    picture->setObjectName(QString::fromLatin1(name));
    picture->setPixmap(pixmap);
    picture->setScaledContents(true);
    picture->setGeometry(x, y, w, h);
    return picture;
}

void MainWindow::BuildControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(862, 511);
    setCentralWidget(client);

    const QFont bold13 = TimesFont(13, true);
    const QFont regular13 = TimesFont(13, false);
    const QFont bold16 = TimesFont(16, true);

    auto* bevel = new QFrame(client);
    bevel->setObjectName(QStringLiteral("inputBevel"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(632, 16, 213, 295);

    m_diagramView = new DiagramView([this]() -> const QImage& { return m_canvas.image(); },
                                    [this](Canvas& canvas) { m_record.Redraw(canvas); },
                                    QSize(kDiagramWidth, kDiagramHeight), client);
    m_diagramView->setObjectName(QStringLiteral("diagramView"));
    m_diagramView->move(16, 16);
    connect(m_diagramView, &DiagramView::clicked, this, [this] { Guarded([this] { showPictureWindow(); }); });

    AddPicture("problemSketchPicture", Picture(PictureId::ProblemSketch), 640, 32, 145, 65);
    AddLabel("machSymbolLabel", QStringLiteral("М="), 40, 40, regular13, false);
    AddLabel("speedUnitLabel", QStringLiteral("м/с"), 768, 152, bold13, true);
    m_machLabel = AddLabel("machLabel", QStringLiteral("0"), 64, 40, bold13, true);
    AddLabel("wedgeAngleUnitLabel", QStringLiteral("о"), 768, 104, bold13, true);
    m_pressureRatio.Picture = AddPicture("pressureRatioPicture", Picture(PictureId::PressureRatio), 40, 360, 40, 50);
    m_densityRatio.Label = AddLabel("densityRatioLabel", QStringLiteral("0"), 120, 428, bold13, true);
    m_pressureRatio.Label = AddLabel("pressureRatioLabel", QStringLiteral("0"), 80, 378, bold13, true);
    m_speedRatio.Picture = AddPicture("speedRatioPicture", Picture(PictureId::SpeedRatio), 40, 304, 40, 50);
    m_speedRatio.Label = AddLabel("speedRatioLabel", QStringLiteral("0"), 80, 323, bold13, true);
    m_temperatureRatio.Picture =
        AddPicture("temperatureRatioPicture", Picture(PictureId::TemperatureRatio), 40, 256, 40, 50);
    m_densityRatio.Picture = AddPicture("densityRatioPicture", Picture(PictureId::DensityRatio), 40, 408, 75, 50);
    m_temperatureRatio.Label = AddLabel("temperatureRatioLabel", QStringLiteral("0"), 80, 274, bold13, true);
    AddPicture("soundSpeedPicture", Picture(PictureId::SoundSpeed), 696, 200, 33, 33);
    m_soundSpeedLabel = AddLabel("soundSpeedLabel", QStringLiteral("000"), 736, 202, bold16, true);
    AddPicture("gammaPicture", Picture(PictureId::Gamma), 696, 248, 25, 25);
    m_gammaLabel = AddLabel("gammaLabel", QStringLiteral("0"), 728, 251, bold16, true);
    // The diagram shows through the white of the limiting-angle picture.
    AddPicture("maxWedgeAnglePicture", Picture(PictureId::MaxWedgeAngle, Backdrop::Clear), 40, 88, 25, 25);
    m_maxWedgeAngleLabel = AddLabel("maxWedgeAngleLabel", QStringLiteral("00,0"), 88, 98, bold13, true);
    AddLabel("soundSpeedUnitLabel", QStringLiteral("м/с"), 776, 204, bold13, true);
    AddLabel("maxWedgeAngleUnitLabel", QStringLiteral("о"), 112, 88, bold13, true);
    AddPicture("wedgeAnglePicture", Picture(PictureId::WedgeAngle), 672, 112, 20, 20);
    AddPicture("freeStreamSpeedPicture", Picture(PictureId::FreeStreamSpeed), 672, 152, 20, 20);

    m_wedgeAngleField = new IntSpinEdit(client);
    m_wedgeAngleField->setObjectName(QStringLiteral("wedgeAngleField"));
    m_wedgeAngleField->setFont(regular13);
    m_wedgeAngleField->setGeometry(696, 112, 65, 24);
    m_wedgeAngleField->setMinValue(kMinWedgeDegrees + 1);  // until the first activation
    m_wedgeAngleField->setMaxValue(kMaxWedgeDegrees);
    m_wedgeAngleField->setValue(kDefaultWedgeDegrees);

    m_speedField = new IntSpinEdit(client);
    m_speedField->setObjectName(QStringLiteral("speedField"));
    m_speedField->setFont(regular13);
    m_speedField->setGeometry(696, 152, 65, 24);
    m_speedField->setMinValue(kMinFreeStreamSpeed);
    m_speedField->setMaxValue(kMaxFreeStreamSpeed);
    m_speedField->setValue(kMinFreeStreamSpeed);
    connect(m_speedField, &IntSpinEdit::clicked, this, [this] { Guarded([this] { speedFieldClicked(); }); });

    m_applyButton = new QPushButton(QStringLiteral("Применить"), client);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setGeometry(696, 432, 89, 25);
    connect(m_applyButton, &QPushButton::clicked, this, [this] { Guarded([this] { apply(); }); });
    PressOnEnter(*m_applyButton);

    const QChar separator = m_decimalSeparator.empty() ? QChar('.') : QString::fromStdString(m_decimalSeparator).at(0);
    for (IntSpinEdit* field : {m_wedgeAngleField, m_speedField})
        field->setDecimalSeparator(separator);
    // A closed ring: each spin field passes the focus on to its edit line,
    // and Tab from the button comes back to the first field.
    setTabOrder(m_wedgeAngleField, m_speedField);
    setTabOrder(m_speedField, m_applyButton);
    setTabOrder(m_applyButton, m_wedgeAngleField);
}

void MainWindow::BuildMenu(const std::vector<WindowCommand>& windowCommands)
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto action = [this](auto* owner, const char* name, const QString& text, void (MainWindow::*handler)()) {
        QAction* a = owner->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("fileMenu"));
    QMenu* save = file->addMenu(QStringLiteral("Cохранить"));  // the first letter is a Latin C
    save->setObjectName(QStringLiteral("saveMenu"));
    save->menuAction()->setObjectName(QStringLiteral("saveMenu"));
    action(save, "saveParametersAction", QStringLiteral("файл lmb"), &MainWindow::saveParameters);
    action(save, "saveBitmapAction", QStringLiteral("файл bmp"), &MainWindow::saveBitmap);
    action(save, "savePngAction", QStringLiteral("файл png"), &MainWindow::savePng);
    action(save, "saveSvgAction", QStringLiteral("файл svg"), &MainWindow::saveSvg);
    action(file, "openAction", QStringLiteral("Открыть"), &MainWindow::openParameters);
    action(file, "printAction", QStringLiteral("Печать"), &MainWindow::print);
    action(file, "fileExitAction", QStringLiteral("Выход"), &MainWindow::exitProgram);
    action(bar, "flightAction", QStringLiteral("Графически"), &MainWindow::showFlightWindow);
    action(bar, "settingsAction", QStringLiteral("Настройки"), &MainWindow::showSettingsWindow);
    for (std::size_t i = 0; i < windowCommands.size(); ++i) {
        const WindowCommand& command = windowCommands[i];
        QAction* a = bar->addAction(command.Text);
        a->setObjectName(command.ObjectName);
        if (!command.Shortcut.isEmpty())
            a->setShortcut(command.Shortcut);
        connect(a, &QAction::triggered, this, [this, i] { Guarded([this, i] { showCommandedWindow(i); }); });
    }
    action(bar, "exitAction", QStringLiteral("Выход"), &MainWindow::exitProgram);
    ReachMenuBarByKeyboard(*bar);
}

const SecondaryWindows& MainWindow::Windows()
{
    if (m_makeWindows) {
        const std::function<void()> make = std::move(m_makeWindows);
        m_makeWindows = nullptr;
        make();
    }
    return m_windows;
}

void MainWindow::Guarded(const std::function<void()>& handler) { RunGuarded(m_errors, handler); }

void MainWindow::startUp()
{
    m_flow.Gamma = kDefaultGamma;
    m_flow.SoundSpeed = kDefaultSoundSpeed;
    m_speedField->setValue(LowBits(Round(2.0L * m_flow.SoundSpeed)));
    apply();
}

void MainWindow::activated()
{
    m_speedField->setIncrement(LowBits(Round(m_flow.SoundSpeed)));
    m_wedgeAngleField->setMinValue(kMinWedgeDegrees);
}

void MainWindow::speedFieldClicked()
{
    ApplyResult mach;
    RecordMachNumber(m_speedField->value(), m_flow.SoundSpeed, mach);
    ShowResult(mach);
}

void MainWindow::apply()
{
    m_lastInputs.WedgeDegrees = m_wedgeAngleField->value();
    m_lastInputs.FreeStreamSpeed = m_speedField->value();
    m_lastResult = ApplyResult();
    SolveTrace trace;
    try {
        m_record.Run(m_flow, m_lastInputs, m_canvas, m_lastResult, trace);
    } catch (const UserError& e) {
        // What was drawn and found before the failing step shows.
        m_lastResult.Error = e.what();
        ShowResult(m_lastResult);
        m_diagramView->pictureChanged();
        if (m_applyEnded)
            m_applyEnded(m_lastInputs, m_lastResult);
        throw;
    }
    ShowResult(m_lastResult);
    m_diagramView->pictureChanged();
    RepaintAndReactivate();
    if (m_applyEnded)
        m_applyEnded(m_lastInputs, m_lastResult);
}

// The labels of the values a run found take their texts; the others keep
// theirs. The ratio labels show only for an attached shock, and a bow shock
// hides their pictures too.
void MainWindow::ShowResult(const ApplyResult& result)
{
    const ResultCaptions captions = CaptionsOf(result.Rounded, m_decimalSeparator);
    const auto show = [](QLabel* label, const std::optional<std::string>& text) {
        if (!text)
            return;
        label->setText(QString::fromStdString(*text));
        label->adjustSize();
    };
    const RatioRow* ratios[] = {&m_densityRatio, &m_pressureRatio, &m_speedRatio, &m_temperatureRatio};
    show(m_machLabel, captions.Mach);
    if (result.Attached) {
        for (const RatioRow* row : ratios) {
            row->Label->setVisible(*result.Attached);
            if (*result.Attached)
                row->Picture->setVisible(true);
        }
    }
    show(m_speedRatio.Label, captions.SpeedRatio);
    show(m_densityRatio.Label, captions.DensityRatio);
    show(m_pressureRatio.Label, captions.PressureRatio);
    show(m_temperatureRatio.Label, captions.TemperatureRatio);
    show(m_soundSpeedLabel, captions.SoundSpeed);
    show(m_gammaLabel, captions.Gamma);
    show(m_maxWedgeAngleLabel, captions.MaxWedgeAngle);
    if (result.Detached) {
        for (const RatioRow* row : ratios) {
            row->Label->hide();
            row->Picture->hide();
        }
    }
}

// The window vanishes and is shown again, which repaints it and makes it the
// program's active window anew, with the activation handler that brings.
void MainWindow::RepaintAndReactivate()
{
    m_activation.Deactivate(this);
    if (!isVisible())
        show();
    update();
    // Behind the settings window the main window cannot become active.
    if (!BlockedByModal(*this))
        m_activation.Activate(this);
}

// Brings a window of the program to the front as the program's active one.
void MainWindow::ShowWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    m_activation.Activate(window);
}

void MainWindow::showFlightWindow()
{
    if (!Windows().Flight)
        return;
    const int requested = Windows().ParticleCount ? Windows().ParticleCount->value() : kDefaultParticleCount;
    m_flight.ParticleCount = std::clamp(requested, kMinParticleCount, kMaxParticleCount);
    QWidget& flight = *Windows().Flight;
    flight.hide();
    // Shown and active again even when it had been minimised.
    flight.setWindowState(flight.windowState() & ~Qt::WindowMinimized);
    ShowWindow(&flight);
}

void MainWindow::showSettingsWindow()
{
    if (!Windows().Settings)
        return;
    // Modal to this window: it takes no input until the settings window
    // closes, and keeps its look meanwhile. Shown before it is enabled.
    Windows().Settings->show();
    Windows().Settings->setEnabled(true);
    ShowWindow(Windows().Settings);
}

void MainWindow::showPictureWindow()
{
    if (Windows().Picture)
        ShowWindow(Windows().Picture);
}

void MainWindow::showCommandedWindow(std::size_t command)
{
    const std::vector<QWidget*>& windows = Windows().Commanded;
    if (command < windows.size() && windows[command])
        ShowWindow(windows[command]);
}

void MainWindow::saveBitmap()
{
    const std::optional<QString> name = m_dialogs.PictureSave(this);
    if (!name)
        return;
    SaveBitmapFile(m_canvas.image(), *name + QStringLiteral(".bmp"));
}

void MainWindow::savePng()
{
    const std::optional<QString> name = m_dialogs.PngSave(this);
    if (!name)
        return;
    SavePngFile(m_canvas.image(), WithExtension(*name, QStringLiteral("png")));
}

// The vector picture is the last drawing made again on a vector canvas.
void MainWindow::saveSvg()
{
    const std::optional<QString> name = m_dialogs.SvgSave(this);
    if (!name)
        return;
    SaveDiagramSvg(m_record, WithExtension(*name, QStringLiteral("svg")));
}

// Saves the parameters of the last Apply. The file is written whole and
// then put in place, so a failed save leaves an earlier file intact.
void MainWindow::saveParameters()
{
    const std::optional<QString> name = m_dialogs.ParameterSave(this);
    if (!name)
        return;
    ReplaceFileContents(QFile::encodeName(*name).toStdString(), FormatParameterFile(m_flow));
}

// Opens a parameter file: each value is stored as soon as it is read, and
// the first failure stops the command with what came before it done.
void MainWindow::openParameters()
{
    const std::optional<QString> name = m_dialogs.ParameterOpen(this);
    if (!name)
        return;
    const std::string path = QFile::encodeName(*name).toStdString();
    if (!FileExists(path))
        return;
    openParameterFile(path);
}

void MainWindow::openParameterFile(const std::string& path)
{
    // The other windows start from the values in force, before the file
    // changes them: a value no settings field can hold then fails here, as
    // it does once they exist, not in the making of the windows.
    Windows();
    double wedge = 0.0;
    try {
        wedge = ReadParametersInto(ReadWholeFile(path, kMostParameterFileBytes), m_flow);
    } catch (const UserError&) {
        // The values read before the failing line stay in force; the window
        // shows them, so the next Apply's numbers come as no surprise.
        ShowSoundSpeedAndGamma();
        throw;
    }
    m_wedgeAngleField->setValue(LowBits(Round(wedge)));
    m_speedField->setValue(m_flow.FreeStreamSpeed);
    if (Windows().SoundSpeedField)
        Windows().SoundSpeedField->setValue(LowBits(SoundSpeedSetting(m_flow.SoundSpeed)));
    if (Windows().GammaField)
        Windows().GammaField->setValue(LowBits(GammaTenthsSetting(m_flow.Gamma)));
    apply();
}

// a and gamma as the flow record holds them, in the result column and the
// settings fields. A value too large for a field leaves the field as it is.
void MainWindow::ShowSoundSpeedAndGamma()
{
    const auto [a, gammaTimesTen] = SettingsShown(m_flow.SoundSpeed, m_flow.Gamma);
    RoundedResults rounded;
    rounded.SoundSpeed = a;
    if (gammaTimesTen)
        rounded.Gamma = RoundTo(m_flow.Gamma, -1);
    ApplyResult values;
    values.Rounded = rounded;
    ShowResult(values);
    if (Windows().SoundSpeedField && a)
        Windows().SoundSpeedField->setValue(LowBits(*a));
    if (Windows().GammaField && gammaTimesTen)
        Windows().GammaField->setValue(LowBits(*gammaTimesTen));
}

// Prints the client area on one landscape page, scaled from screen pixels
// (96 per inch) to the printer's resolution, without the button.
void MainWindow::print()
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
    m_applyButton->hide();
    const auto showButton = qScopeGuard([this] { m_applyButton->show(); });
    const QPixmap client = centralWidget()->grab();
    QPainter painter;
    if (!painter.begin(printer))
        throw UserError("Printing failed");
    const double scaleX = printer->logicalDpiX() / 96.0;
    const double scaleY = printer->logicalDpiY() / 96.0;
    // The grab has the screen's device pixels; the page is laid out in its
    // logical ones.
    const QSizeF size = client.deviceIndependentSize();
    painter.drawPixmap(QRectF(0, 0, size.width() * scaleX, size.height() * scaleY), client, QRectF(client.rect()));
    if (!painter.end())
        throw UserError("Printing failed");
}

// Closing the main window ends the program, whatever else is open.
void MainWindow::closeEvent(QCloseEvent* event)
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

void MainWindow::exitProgram() { close(); }

void MainWindow::setWedgeAngle(std::int32_t degrees) { m_wedgeAngleField->setValue(degrees); }

void MainWindow::setSpeedLowerBound(std::int32_t speed) { m_speedField->setMinValue(speed); }

void MainWindow::showProblem(std::int32_t soundSpeed, double gamma, std::int32_t wedgeDegrees, std::int32_t speed)
{
    // As "Открыть" puts a problem in: the record, the settings' fields, the
    // inputs, then Apply.
    m_flow.SoundSpeed = soundSpeed;
    m_flow.Gamma = gamma;
    ShowSoundSpeedAndGamma();
    m_wedgeAngleField->setValue(wedgeDegrees);
    if (speed < m_speedField->minValue())
        m_speedField->setMinValue(speed);
    m_speedField->setValue(speed);
    apply();
    ShowWindow(this);
}

}  // namespace lambrika
