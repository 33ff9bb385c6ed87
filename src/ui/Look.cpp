#include "ui/Look.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <array>

namespace ui {
namespace {

// Qt's own arrows for a bar too narrow for its items, read as the PNG files that they are. Unless it is told not to
// guess, Qt loads every image plugin to ask each about the format, and the main window's menu bar asks at every start.
QIcon ExtensionArrows(QStyle::StandardPixmap picture, bool isRightToLeft)
{
    const bool isHorizontal = picture == QStyle::SP_ToolBarHorizontalExtensionButton;
    const QString stem = QString(":/qt-project.org/styles/commonstyle/images/toolbar-ext-") +
                         (isHorizontal ? (isRightToLeft ? "h-rtl-" : "h-") : "v-");
    QIcon arrows;
    for (const int size : isHorizontal ? std::array{8, 16, 32} : std::array{5, 10, 20}) {
        QImageReader file(stem + QString::number(size) + ".png", "png");
        file.setAutoDetectImageFormat(false);
        if (const QImage arrow = file.read(); !arrow.isNull())
            arrows.addPixmap(QPixmap::fromImage(arrow));
    }
    return arrows;
}

class Style : public QProxyStyle
{
public:
    Style() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        switch (hint) {
        case SH_UnderlineShortcut:
            return 1;
        case SH_DialogButtonLayout: // the Windows order, on every system
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, answer);
        }
    }

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (picture) {
        case SP_MessageBoxInformation:
            return Icon("information");
        case SP_MessageBoxQuestion:
            return Icon("question");
        case SP_MessageBoxWarning:
            return Icon("warning");
        case SP_MessageBoxCritical:
            return Icon("crossed");
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            if (QIcon arrows = ExtensionArrows(picture, option ? option->direction == Qt::RightToLeft
                                                               : QGuiApplication::isRightToLeft());
                !arrows.isNull())
                return arrows;
            return QProxyStyle::standardIcon(picture, option, widget);
        default:
            return QProxyStyle::standardIcon(picture, option, widget);
        }
    }

    // Fusion marks no tab: a tab bar that has the focus marks its current one, so that Tab and the arrows show where
    // they are.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_TabBarTabLabel || !(option->state & State_HasFocus))
            return;
        QStyleOptionFocusRect mark;
        mark.QStyleOption::operator=(*option);
        mark.rect = option->rect.adjusted(3, 3, -3, -2);
        drawPrimitive(PE_FrameFocusRect, &mark, painter, widget);
    }

    // Fusion shows the focus only once a key has moved it; here it is always in sight.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->setPen(QPen(colour::Ink, 1, Qt::DotLine));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// Each colour is set for active and inactive windows alike, so that nothing but the focus changes as a window is
// activated: the exam lists paint only their current row again then.
QPalette Palette()
{
    QPalette palette(QColor(0xF8, 0xFA, 0xFB), colour::Paper);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colour::Ink);
        palette.setColor(QPalette::Disabled, role, QColor(0x86, 0x93, 0x9E));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::Paper);
    palette.setColor(QPalette::AlternateBase, QColor(0xF5, 0xF8, 0xFA));
    palette.setColor(QPalette::Highlight, colour::Accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colour::Quiet);
    return palette;
}

constexpr char StyleSheet[] = R"(
    QLineEdit, QPlainTextEdit { border: 1px solid @line; border-radius: 3px; background: white; }
    QLineEdit { padding: 2px 3px; }
    QLineEdit[readOnly="true"], QPlainTextEdit[readOnly="true"], QLineEdit:disabled, QPlainTextEdit:disabled {
        background: #E9EEF2; }
    QLineEdit:focus, QPlainTextEdit:focus { border-color: @accent; }
    QLineEdit[readOnly="false"]:focus, QPlainTextEdit[readOnly="false"]:focus { background: @focus; }
    QComboBox:focus, QAbstractSpinBox:focus { background-color: @focus; }
    QLineEdit[role="scan"] { lineedit-password-character: 45; }
    QAbstractSpinBox QLineEdit, QComboBox QLineEdit { border: none; padding: 0; }
    QTableView { border: 1px solid @line; gridline-color: #DFE6EB; }
    QTableView:focus { border-color: @accent; }
    QGraphicsView { border: 2px solid @line; }
    QGraphicsView:focus { border-color: @accent; }
    QTableView QLineEdit { border: 2px solid @accent; border-radius: 0; padding: 0 1px; }
    QHeaderView { font-weight: bold; }
    QHeaderView::section { background: #E1E9EF; border: none; border-right: 1px solid @line;
                           border-bottom: 1px solid @line; padding: 3px 5px; }
    QGroupBox { border: 1px solid @line; border-radius: 4px; margin-top: 8px; padding-top: 5px; font-weight: bold; }
    QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: @accent; }
    QPushButton { border: 1px solid #9FAFBC; border-radius: 3px; background: white; padding: 5px 13px; }
    QMessageBox QPushButton { min-width: 52px; }
    QPushButton:hover { background: #E6F0F6; }
    QPushButton:pressed { background: #CFE1EC; }
    QPushButton:focus { border: 2px solid #E08A00; padding: 4px 12px; outline: none; }
    QPushButton[role="primary"] { background: @accent; color: white; font-weight: bold; }
    QPushButton[role="primary"]:hover { background: #0F4F70; }
    QPushButton:disabled, QPushButton[role="primary"]:disabled { background: #E9EEF2; color: #86939E; border-color: @line; }
    QLabel[role="heading"] { color: @accent; font-size: 18px; font-weight: bold; }
    QLabel[role="band"] { background: @accent; color: white; font-size: 16px; font-weight: bold; padding: 7px 10px;
                          border-radius: 3px; }
    QLabel[role="hint"] { color: @quiet; }
    QLabel[role="alert"] { color: @alert; font-weight: bold; }
    QLabel[role="value"] { font-weight: bold; }
    QLabel[role="total"], QLineEdit[role="total"] { font-size: 20px; font-weight: bold; }
    QLabel[role="display"] { color: @alert; font-size: 72px; }
    QFrame[role="card"] { background: white; border: 1px solid @line; border-radius: 4px; }
)";

} // namespace

void ApplyLook(QApplication& application)
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(Palette());
    // X is sent one picture, the sign-in's logo, and a window manager scales it to what it shows.
    QApplication::setWindowIcon(Icon("program").pixmap(48));

    // The two have the same widths, so a window that fits on one system fits on the other.
    QFont font(QStringList{"Liberation Sans", "Arial"});
    font.setPixelSize(13);
    QApplication::setFont(font);

    QString sheet = StyleSheet;
    for (const auto& [name, value] : {std::pair("@accent", colour::Accent),
                                      {"@alert", colour::Alert},
                                      {"@focus", colour::Focus},
                                      {"@line", colour::Line},
                                      {"@quiet", colour::Quiet}})
        sheet.replace(name, value.name());
    application.setStyleSheet(sheet);
}

} // namespace ui
