// The main window "Ламбрика": the two inputs of the problem, the button
// "Применить" (Apply), the hodograph diagram and the result column, and the
// menu. The window only assembles controls and forwards events; Apply's
// work is RunApplySequence over the diagram's canvas, and the result column
// shows the ApplyResult it records.
#pragma once

#include "core/records.h"
#include "core/apply_result.h"
#include "canvas/raster_canvas.h"
#include "diagram/diagram_record.h"
#include "diagram/apply_run.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/window_links.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPrinter;
class QPushButton;

namespace lambrika {

class DiagramView;
class ErrorReporter;
class IntSpinEdit;
class WindowActivation;

// A menu-bar item that shows a window made after the main window; the
// menu bar has them after "Настройки", in their order. The main window
// knows those windows by these items alone.
struct WindowCommand {
    QString ObjectName;  // the item's
    QString Text;
    QKeySequence Shortcut;  // none when empty
};

// The windows the main window shows or reads, created after it.
struct SecondaryWindows {
    QWidget* Settings = nullptr;
    IntSpinEdit* ParticleCount = nullptr;    // the settings' particle-count field
    IntSpinEdit* SoundSpeedField = nullptr;  // the settings' a field
    IntSpinEdit* GammaField = nullptr;       // the settings' gamma * 10 field
    QWidget* Flight = nullptr;               // particle-flight window
    QWidget* Picture = nullptr;              // the polar figure
    std::vector<QWidget*> Commanded;         // the window commands' windows, in the commands' order
};

class MainWindow : public QMainWindow, public MainWindowLink {
    Q_OBJECT

public:
    // Builds the controls, with a menu item for each window command, then
    // runs startUp, which runs Apply and shows the window. decimalSeparator
    // is the locale's, read once at start-up.
    MainWindow(FlowSolution& flow, FlightState& flight, ErrorReporter& errors, WindowActivation& activation,
               std::string decimalSeparator, const std::vector<WindowCommand>& windowCommands = {});
    ~MainWindow() override;

    void setSecondaryWindows(const SecondaryWindows& windows) { m_windows = windows; }
    // Makes the other windows (and sets them) when one is first needed, if
    // that comes before whoever set this makes them anyway.
    void setSecondaryWindowsMaker(std::function<void()> make) { m_makeWindows = std::move(make); }

    // Handlers; each may throw a lambrika::UserError, reported by the
    // wrapper that Qt calls.
    void startUp();                    // the defaults of a and gamma, V1 = 2a, Apply
    void activated();                  // the window became the program's active one
    void speedFieldClicked();          // a click on the V1 field shows its Mach number
    void apply() override;             // "Применить"
    void showFlightWindow() override;  // "Графически"
    void showSettingsWindow();         // "Настройки"
    void showPictureWindow();          // a click on the diagram
    void saveParameters();             // "файл lmb"
    void saveBitmap();                 // "файл bmp"
    void savePng();                    // "файл png", ".png" added to a name without an extension
    void saveSvg();                    // "файл svg", ".svg" added likewise
    void openParameters();             // "Открыть"
    void print();                      // "Печать"
    void exitProgram();                // both menu items "Выход"
    // A window command's item: its window, brought to the front when
    // already open.
    void showCommandedWindow(std::size_t command);

    // A problem another window puts in (MainWindowLink::showProblem).
    void showProblem(std::int32_t soundSpeed, double gamma, std::int32_t wedgeDegrees, std::int32_t speed) override;

    // The open command after its dialog: reads the parameter file into the
    // flow record and the inputs, sets the settings fields and runs Apply.
    // A missing file throws "File not found" like any other read failure;
    // openParameters checks for it first because its dialog accepts any name.
    // A read that fails keeps the values read before it, and the window then
    // shows a and gamma as they stand (the labels and the settings fields).
    // The name is the file system's bytes, as the command line gives them;
    // not every such name has a QString that encodes back to it.
    void openParameterFile(const std::string& path);

    // MainWindowLink
    QWidget* mainWidget() override { return this; }
    void setWedgeAngle(std::int32_t degrees) override;
    void setSpeedLowerBound(std::int32_t speed) override;

    const QImage& diagram() { return m_canvas.image(); }
    IntSpinEdit* wedgeAngleField() const { return m_wedgeAngleField; }
    IntSpinEdit* speedField() const { return m_speedField; }
    QPushButton* applyButton() const { return m_applyButton; }
    // The inputs and the results of the last Apply, also of one that an
    // error stopped.
    const ApplyInputs& lastInputs() const { return m_lastInputs; }
    const ApplyResult& lastResult() const { return m_lastResult; }

    // How the file dialogs ask for a name; replaceable for tests. Each
    // returns nothing when the user cancels.
    using AskFileName = lambrika::AskFileName;
    struct FileDialogs {
        AskFileName PictureSave;    // "файл bmp"
        AskFileName ParameterSave;  // "файл lmb": default suffix lmb, no overwrite prompt
        AskFileName ParameterOpen;  // "Открыть": a name that does not exist is accepted
        AskFileName PngSave;        // "файл png"
        AskFileName SvgSave;        // "файл svg"
    };
    void setFileDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // Told at the end of every Apply, also one that a user error stopped (its
    // result then carries the message; the error goes on to the error box).
    // An internal fault goes on to its box untold.
    using ApplyEndedHook = std::function<void(const ApplyInputs& inputs, const ApplyResult& result)>;
    void setApplyEnded(ApplyEndedHook hook) { m_applyEnded = std::move(hook); }

    // The printer "Печать" prints on; the system's default one unless a test
    // sets another (the window does not own it).
    void setPrinter(QPrinter* printer) { m_printer = printer; }

private:
    void BuildControls();
    void BuildMenu(const std::vector<WindowCommand>& windowCommands);
    QLabel* AddLabel(const char* name, const QString& text, int x, int y, const QFont& font, bool opaque);
    QLabel* AddPicture(const char* name, const QPixmap& pixmap, int x, int y, int w, int h);
    void Guarded(const std::function<void()>& handler);
    void RepaintAndReactivate();
    void ShowResult(const ApplyResult& result);
    void ShowSoundSpeedAndGamma();
    void ShowWindow(QWidget* window);
    const SecondaryWindows& Windows();

    void closeEvent(QCloseEvent* event) override;

    FlowSolution& m_flow;
    FlightState& m_flight;
    ErrorReporter& m_errors;
    WindowActivation& m_activation;
    std::string m_decimalSeparator;
    RasterCanvas m_canvas;
    DiagramRecord m_record;  // what the picture on m_canvas was drawn from
    ApplyInputs m_lastInputs;
    ApplyResult m_lastResult;
    SecondaryWindows m_windows;
    std::function<void()> m_makeWindows;
    FileDialogs m_dialogs;
    QPrinter* m_printer = nullptr;
    ApplyEndedHook m_applyEnded;
    std::unique_ptr<QPrinter> m_defaultPrinter;

    DiagramView* m_diagramView = nullptr;
    IntSpinEdit* m_wedgeAngleField = nullptr;
    IntSpinEdit* m_speedField = nullptr;
    QPushButton* m_applyButton = nullptr;

    // The result column.
    QLabel* m_machLabel = nullptr;
    QLabel* m_maxWedgeAngleLabel = nullptr;
    QLabel* m_soundSpeedLabel = nullptr;
    QLabel* m_gammaLabel = nullptr;
    // Ratio labels with their pictures: p2/p1, rho1/rho2, V2/V1, T2/T1.
    struct RatioRow {
        QLabel* Label = nullptr;
        QLabel* Picture = nullptr;
    };
    RatioRow m_pressureRatio, m_densityRatio, m_speedRatio, m_temperatureRatio;
};

}  // namespace lambrika
