/*
 * Draws a figure under a speech balloon as one clickable, fixed-size button. Announce sets the
 * text, works out a place inside the parent window and animates the button's position to it;
 * paintEvent then draws that text.
 */
#include "patients/Assistant.h"

#include "ui/Look.h"

#include <QPainter>
#include <QPainterPath>

namespace patients {
namespace {

constexpr QPoint PlaceOnScreen(650, 450);
constexpr QSize Size(220, 172);
constexpr QRectF Balloon(1, 1, 218, 38);
constexpr QRect Figure(10, 52, 96, 120);
constexpr QPoint HopHeight(0, 40);
constexpr int HopMilliseconds = 700;

} // namespace

Assistant::Assistant(QWidget* window, const QString& programFolder)
    : QAbstractButton(window), m_figure(programFolder + "/merlin.acs", "svg"), m_hop(this, "pos")
{
    setObjectName("merlin");
    setFixedSize(Size);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    m_hop.setDuration(HopMilliseconds);
    m_hop.setEasingCurve(QEasingCurve::OutBounce);
    hide();
}

void Assistant::Announce(const QString& speech)
{
    setText(speech);
    // The place is fixed on the screen but held inside the window. A 1000 by 600 window at the
    // screen's origin leaves room for 780 by 428, so (650, 450) becomes (650, 428).
    const QPoint wanted = parentWidget()->mapFromGlobal(PlaceOnScreen);
    // A window smaller than the figure would give a negative room, and std::clamp needs an upper
    // bound not below the lower one.
    const QSize room = (parentWidget()->size() - Size).expandedTo({0, 0});
    const QPoint place(std::clamp(wanted.x(), 0, room.width()), std::clamp(wanted.y(), 0, room.height()));

    // Starting a running animation does nothing, so a new announcement must stop the old hop
    // first.
    m_hop.stop();
    m_hop.setStartValue(place - HopHeight);
    m_hop.setEndValue(place);
    m_hop.start();
    show();
    raise();
}

void Assistant::paintEvent(QPaintEvent*)
{
    QPainterPath balloon;
    balloon.addRoundedRect(Balloon, 10, 10);
    QPainterPath tail;
    // Figure.right() is 10 + 96 - 1 = 105, so the tip is at x 95 and the tail runs from (99, 20)
    // and (129, 20) down to (95, 60).
    const double tip = Figure.right() - 10;
    tail.addPolygon(
        QPolygonF({{tip + 4, Balloon.center().y()}, {tip + 34, Balloon.center().y()}, {tip, Figure.top() + 8.0}}));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ui::colour::Accent);
    painter.setBrush(ui::colour::Focus);
    // Uniting the two shapes leaves one outline, with no balloon edge drawn across the tail.
    painter.drawPath(balloon.united(tail));
    painter.setPen(ui::colour::Ink);
    painter.drawText(Balloon, Qt::AlignCenter, text());
    painter.drawPixmap(Figure, m_figure);
}

} // namespace patients
