// The diagram at 100 %: the view shows the bitmap's own pixels and never
// pays for the vector drawing that finer screens get.
#include "ui/main/diagram_view.h"

#include "ui/main/main_window.h"
#include "ui/shell/error_reporter.h"
#include "ui/shell/window_activation.h"
#include "ui/widgets/int_spin_edit.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lambrika {
namespace {

// Keeps each reported message in order, in memory, so building a MainWindow here needs no message
// box.
struct RecordingErrors : ErrorReporter {
    std::vector<std::string> messages;
    void Report(const std::string& message) override { messages.push_back(message); }
};

TEST(DiagramViewAtOneToOne, ShowsTheBitmapsPixelsWithoutRedrawing)
{
    QImage bitmap(60, 40, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // Integer division keeps the slanted line inside the picture: the last column, 59, gives 118 /
    // 3 = 39, the last of the 40 rows.
    for (int x = 0; x < 60; ++x)
        bitmap.setPixel(x, x * 2 / 3, qRgb(0, 128, 0));
    int redraws = 0;
    QWidget parent;
    DiagramView view([&bitmap]() -> const QImage& { return bitmap; }, [&redraws](Canvas&) { ++redraws; }, bitmap.size(),
                     &parent);
    // Stops here at another scale: at 2.0 the grab would be 120 x 80 and could not equal the 60 x
    // 40 bitmap.
    ASSERT_EQ(view.devicePixelRatioF(), 1.0);
    view.pictureChanged();
    // QImage equality compares the format as well as the pixels, hence the conversion.
    EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), bitmap);
    EXPECT_EQ(redraws, 0);
}

TEST(DiagramViewAtOneToOne, MainWindowShowsEachApplysBitmap)
{
    FlowSolution flow;
    FlightState flight;
    RecordingErrors errors;
    WindowActivation activation;
    MainWindow main(flow, flight, errors, activation, ",");
    auto* view = main.findChild<QWidget*>(QStringLiteral("diagramView"));
    ASSERT_NE(view, nullptr);
    for (const int chi : {20, 30, 0}) {
        SCOPED_TRACE(chi);
        main.wedgeAngleField()->setValue(chi);
        main.apply();
        // The grab is taken after each Apply, so a view still showing the previous angle's picture
        // fails here.
        EXPECT_EQ(view->grab().toImage().convertToFormat(QImage::Format_RGB32), main.diagram());
    }
}

}  // namespace
}  // namespace lambrika
