// The small figure with a speech balloon that announces discharge notices over the main window. It can be clicked.
#pragma once

#include <QAbstractButton>
#include <QPropertyAnimation>

namespace patients {

class Assistant : public QAbstractButton
{
public:
    // Hidden until it has something to say. Its drawing is merlin.acs of the program folder.
    Assistant(QWidget* window, const QString& programFolder);

    // Hops onto its place on the screen, and stays there.
    void Announce(const QString& speech);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_figure;
    QPropertyAnimation m_hop;
};

} // namespace patients
