#ifndef SINGLEWAVEDISPLAY_H
#define SINGLEWAVEDISPLAY_H

#include <QColor>
#include <QObject>

class FileHeader;
class MenuRunner;
class QPainter;
class QPoint;
class QRectF;
class QWidget;

// The display switches every single-wave view shares: curve or spectrum, the
// amplitude pick line and the threshold lines, the first-arrival threshold set
// by a click and the right-click menu that asks the window for the other
// display. The view owns it as a child and relays its signals under the same
// names; a switch that changes repaints the view.
class SingleWaveDisplay : public QObject
{
    Q_OBJECT

public:
    static constexpr short CurveDisplay = 0;
    static constexpr short SpectrumDisplay = 1;

    explicit SingleWaveDisplay(QWidget *view);

    // The view's signals of the same names carry this helper's.
    template <typename View>
    void relayTo(View *view);

    short type() const { return m_type; }
    bool isCurve() const { return m_type == CurveDisplay; }
    bool isSpectrum() const { return m_type == SpectrumDisplay; }
    // Each stores the value and repaints the view only when it changes.
    void setType(short type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    QColor thresholdColor() const { return m_thresholdColor; }

    // Runs the right-click menu; modally by default. Not owned.
    void setMenuRunner(MenuRunner *menus) { m_menus = menus; }
    // The text of the menu's one entry: the display it asks for.
    QString menuText() const;
    void showMenu(const QPoint &globalPos);

    // Dashed lines at the header's threshold above and below the plot's
    // centre, when they are shown; ampFactor as the wave is drawn with.
    void drawThresholdLines(QPainter *painter, const QRectF &plot, const FileHeader *header, double ampFactor) const;
    // The first-arrival pick in red and, when shown, the amplitude pick in
    // blue, of a wave of count samples across the plot; a pick outside
    // 0..count-1 is not drawn.
    void drawPickLines(QPainter *painter, const QRectF &plot, int count, int timePos, int ampPos) const;
    // Sets the header's threshold to the height of y above the plot's centre
    // and tells; nothing at or below the centre or when it stays the same.
    void setThresholdAt(FileHeader *header, const QRectF &plot, int y, double ampFactor);

public slots:
    // Asks for the other display; the display follows when the owner sets it.
    void onMenuDispTypeTriggered();

signals:
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();

private:
    void repaintWhen(bool changed);

    QWidget *m_view;
    MenuRunner *m_menus;
    short m_type = CurveDisplay;
    bool m_ampLineVisible = true;
    bool m_thresholdLineVisible = true;
    QColor m_thresholdColor = QColor(173, 216, 230);
};

template <typename View>
void SingleWaveDisplay::relayTo(View *view)
{
    connect(this, &SingleWaveDisplay::firstLimenChanged, view, &View::firstLimenChanged);
    connect(this, &SingleWaveDisplay::menuSingleWaveTriggered, view, &View::menuSingleWaveTriggered);
    connect(this, &SingleWaveDisplay::menuSingleFreqTriggered, view, &View::menuSingleFreqTriggered);
}

#endif // SINGLEWAVEDISPLAY_H
