// The main window "Ламбрика": the two inputs of the problem, the button
// "Применить" (Apply), the hodograph diagram and the result column, and the
// menu. The window only assembles controls and forwards events; Apply's
// work is RunApplySequence over the diagram's canvas.
#pragma once

#include "core/records.h"
#include "core/result_view.h"
#include "ui/canvas/raster_canvas.h"
#include "ui/main/diagram_record.h"
#include "ui/main/hodograph.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/window_links.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPrinter;
class QPushButton;

namespace lambrika {

class DiagramView;
class ErrorReporter;
class IntSpinEdit;
class WindowActivation;

// The windows the main window shows or reads, created after it.
struct SecondaryWindows {
    QWidget* Opt = nullptr;                  // settings window
    IntSpinEdit* ParticleCount = nullptr;    // its particle-count field
    IntSpinEdit* SoundSpeedField = nullptr;  // its cc1
    IntSpinEdit* GammaField = nullptr;       // its cG1 (gamma * 10)
    QWidget* Form3 = nullptr;                // particle-flight window
    QWidget* Form5 = nullptr;                // picture window
    QWidget* Theory = nullptr;               // exact-theory window
};

class TMain : public QMainWindow, public MainWindowLink, private ResultView {
    Q_OBJECT

public:
    // Builds the controls, then runs FormCreate, which runs Apply and shows
    // the window. decimalSeparator is the locale's, read once at start-up.
    TMain(FlowSolution& flow, FlightState& flight, ErrorReporter& errors, WindowActivation& activation,
          std::string decimalSeparator);
    ~TMain() override;

    void SetSecondaryWindows(const SecondaryWindows& windows) { m_windows = windows; }

    // Handlers; each may throw a lambrika::UserError, reported by the
    // wrapper that Qt calls.
    void FormCreate();
    void FormActivate();
    void SpinEdit2Click();
    void Button2Click() override;
    void N3Click() override;
    void N2Click();
    void RisClick();
    void bmp1Click();
    void png1Click();
    void svg1Click();
    void N5Click();
    void N7Click();
    void lmb1Click();
    void N6Click();
    void N4Click();
    void N8Click();

    // The open command after its dialog: reads the parameter file into the
    // flow record and the inputs, sets the settings fields and runs Apply.
    // A missing file throws "File not found" like any other read failure;
    // N6Click checks for it first because its dialog accepts any name.
    void OpenParameterFile(const QString& path);

    // MainWindowLink
    QWidget* mainWidget() override { return this; }
    void SetWedgeAngleInput(std::int32_t degrees) override;
    void SetSpeedLowerBound(std::int32_t speed) override;

    const QImage& diagram() { return m_canvas.image(); }
    IntSpinEdit* wedgeInput() const { return m_spinEdit1; }
    IntSpinEdit* speedInput() const { return m_spinEdit2; }

    // How the file dialogs ask for a name; replaceable for tests. Each
    // returns nothing when the user cancels.
    using AskFileName = lambrika::AskFileName;
    struct FileDialogs {
        AskFileName PictureSave;     // "файл bmp"
        AskFileName ParameterSave;   // "файл lmb": default suffix lmb, no overwrite prompt
        AskFileName ParameterOpen;   // "Открыть": a name that does not exist is accepted
        AskFileName PngSave;         // "файл png"
        AskFileName SvgSave;         // "файл svg"
    };
    void SetFileDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // Told at the end of every Apply, also one that an error stopped (with
    // its message; the error then goes on to the error box).
    using ApplyEndedHook = std::function<void(const ApplyInputs& inputs, const std::optional<std::string>& error)>;
    void SetApplyEnded(ApplyEndedHook hook) { m_applyEnded = std::move(hook); }

    // The printer "Печать" prints on; the system's default one unless a test
    // sets another (the window does not own it).
    void SetPrinter(QPrinter* printer) { m_printer = printer; }

private:
    void BuildControls();
    void BuildMenu();
    QLabel* AddLabel(const char* name, const QString& text, int x, int y, const QFont& font, bool opaque);
    QLabel* AddPicture(const char* name, const QPixmap& pixmap, int x, int y, int w, int h);
    void Guarded(const std::function<void()>& handler);
    void RepaintAndReactivate();

    void closeEvent(QCloseEvent* event) override;
    void SetCaption(std::string_view control, const std::string& text) override;
    void SetVisible(std::string_view control, bool visible) override;

    FlowSolution& m_flow;
    FlightState& m_flight;
    ErrorReporter& m_errors;
    WindowActivation& m_activation;
    std::string m_decimalSeparator;
    RasterCanvas m_canvas;
    DiagramRecord m_record;  // what the picture on m_canvas was drawn from
    SecondaryWindows m_windows;
    FileDialogs m_dialogs;
    QPrinter* m_printer = nullptr;
    ApplyEndedHook m_applyEnded;
    std::unique_ptr<QPrinter> m_defaultPrinter;

    DiagramView* m_ris = nullptr;
    IntSpinEdit* m_spinEdit1 = nullptr;
    IntSpinEdit* m_spinEdit2 = nullptr;
    QPushButton* m_button2 = nullptr;
};

}  // namespace lambrika
