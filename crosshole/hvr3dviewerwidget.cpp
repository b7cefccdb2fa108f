/*
 * Draws a pile as a wire model with its tubes, depth rings, coloured discs for low-speed places,
 * and labels. The setters only store data and sizes; reset then fits the camera to them and asks
 * for a repaint. Each repaint runs draw, which derives the whole scene anew from the stored
 * values. Labels are placed in screen pixels from the current camera, so they are recomputed each
 * time as well. saveCroppedScreenshot writes the middle part of the same picture to a file.
 */
#include "hvr3dviewerwidget.h"

#include "bitmaplabel.h"
#include "sectionlayout.h"
#include "sectionrules.h"
#include "stagedfile.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <limits>

namespace {

// Pixels between the pile head and the row of tube numbers above it.
constexpr double TUBE_LABEL_GAP = 6.0;
// In scene units: the tick ends 0.4 outside the ring and the label is anchored at 0.5, which
// leaves a gap of 0.1.
constexpr float TICK_LENGTH = 0.4f;
constexpr float LABEL_OFFSET = 0.5f;
constexpr float DISC_ALPHA = 0.9f;

// Indexed by tube number from 0, so the tube count must not exceed 4.
const GLfloat TUBE_COLOURS[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}};
// Where a label that would cover another moves, in label heights: tube
// numbers up, away from the pile, depth labels down along the axis.
const QPointF TUBE_LABEL_STEP(0.0, -0.25);
const QPointF DEPTH_LABEL_STEP(0.0, 0.25);

void drawRing(float radius, float z)
{
    // A line loop joins the last corner to the first by itself.
    glBegin(GL_LINE_LOOP);
    for (const QVector2D &corner : pileOutline(radius))
        glVertex3f(corner.x(), corner.y(), z);
    glEnd();
}

void drawLine(const QVector3D &from, const QVector3D &to)
{
    glBegin(GL_LINES);
    glVertex3f(from.x(), from.y(), from.z());
    glVertex3f(to.x(), to.y(), to.z());
    glEnd();
}

} // namespace

Hvr3DViewerWidget::Hvr3DViewerWidget(QWidget *parent)
    : QGLViewer(parent)
{
    // The camera is set anew at every refresh; no state file is written on close.
    setStateFileName(QString());
}

void Hvr3DViewerWidget::setData(const LowSpeedMap &map)
{
    // Nothing is repainted here; the new map shows at the next repaint, for instance after reset.
    m_lowSpeedMap = map;
}

void Hvr3DViewerWidget::clearData()
{
    m_lowSpeedMap.clear();
}

void Hvr3DViewerWidget::setSpeedRange(int minimum, int maximum)
{
    m_iMinSpeed = minimum;
    m_iMaxSpeed = maximum;
}

void Hvr3DViewerWidget::setPileSize(float height, float radius)
{
    m_fPileHeight = usableSceneLength(height);
    m_fPileRadius = usableSceneLength(radius);
}

void Hvr3DViewerWidget::setSectionCount(int count)
{
    m_iTubeCount = tubeCountOf(count);
}

void Hvr3DViewerWidget::reset()
{
    // Before the context exists initializeGL runs init by itself.
    if (!isValid())
        return;
    // init runs outside a paint event here, so the widget's GL context has to be made current for
    // it.
    makeCurrent();
    init();
    doneCurrent();
    update();
}

bool Hvr3DViewerWidget::saveCroppedScreenshot(const QString &path, QString *error)
{
    const QPixmap picture = grab(QRect(0, 0, -1, -1));
    QByteArray png;
    // The PNG is encoded in memory first. If that fails, the write is skipped: path is not
    // touched, error is not set and the result is false.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return picture.copy(middleThird(picture.size())).save(&buffer, "png") && StagedFile::write(path, png, error);
}

void Hvr3DViewerWidget::init()
{
    setBackgroundColor(Qt::white); // also the clear colour
    camera()->setSceneCenter(qglviewer::Vec(0.0, 0.0, 0.0));
    const double halfHeight = sceneHalfHeight(m_fPileHeight);
    // The box grows with the pile's height only; its width is fixed at 3 units to each side of the
    // axis. showEntireScene fits the view to it, so it must be set before.
    setSceneBoundingBox(qglviewer::Vec(-3.0, -3.0, -halfHeight), qglviewer::Vec(3.0, 3.0, halfHeight));
    // A point 4 units from the pile's axis, 75 degrees round from the x axis. showEntireScene
    // changes the distance later, so what counts is the direction of view.
    camera()->setPosition(qglviewer::Vec(1.0352763, 3.8637033, m_fCameraHeight));
    camera()->lookAt(m_lookAt);
    // With -z as up, smaller z values appear higher on the screen.
    camera()->setUpVector(qglviewer::Vec(0.0, 0.0, -1.0), false);
    showEntireScene();
    showEntireScene();
}

void Hvr3DViewerWidget::draw()
{
    drawScene();
}

void Hvr3DViewerWidget::drawScene()
{
    // Without lighting, the colours set by glColor appear exactly as given.
    glDisable(GL_LIGHTING);
    drawPileOutline();
    drawTubes();
    drawDepthRings();
    // Discs come after the lines because they are blended with what is already drawn: at an alpha
    // of 0.9, a tenth of it shows through.
    drawDiscs();
    drawLabels();
}

void Hvr3DViewerWidget::drawPileOutline()
{
    const float head = sceneZ(0.0f);
    const float toe = sceneZ(m_fPileHeight);
    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(1.0f);
    drawRing(m_fPileRadius, toe);
    drawRing(m_fPileRadius, head);
    glBegin(GL_LINES);
    // One upright edge per corner joins the two rings.
    for (const QVector2D &corner : pileOutline(m_fPileRadius)) {
        glVertex3f(corner.x(), corner.y(), toe);
        glVertex3f(corner.x(), corner.y(), head);
    }
    glEnd();
}

void Hvr3DViewerWidget::drawTubes()
{
    const float head = sceneZ(0.0f);
    const float toe = sceneZ(m_fPileHeight);
    for (int k = 0; k < m_iTubeCount; ++k) {
        const QVector2D tube = tubePosition(k, m_iTubeCount, m_fPileRadius);
        glLineWidth(4.0f);
        glColor3fv(TUBE_COLOURS[k]);
        drawLine(QVector3D(tube, toe), QVector3D(tube, head));
    }
}

void Hvr3DViewerWidget::drawDepthRings()
{
    for (const float depth : depthRingDepths(m_fPileHeight))
        drawDepthRing(depth);
}

void Hvr3DViewerWidget::drawDepthRing(float depth)
{
    const float z = sceneZ(depth);
    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(2.0f);
    drawRing(m_fPileRadius, z);
    drawLine(QVector3D(m_fPileRadius, 0.0f, z), QVector3D(m_fPileRadius + TICK_LENGTH, 0.0f, z));
}

// Works out text, anchor and pixel shift of each label in three steps: project the anchors,
// collect the wanted boxes, then move apart those that would overlap. Calculations are in device
// pixels; at a ratio of 2, the gap of 6 becomes 12.
QVector<Hvr3DViewerWidget::PlacedLabel> Hvr3DViewerWidget::placedLabels() const
{
    const float head = sceneZ(0.0f);
    // Projected points are widget pixels, label sizes device pixels.
    const qreal ratio = devicePixelRatioF();
    const auto onScreen = [this, ratio](const QVector3D &point) {
        const qglviewer::Vec at = camera()->projectedCoordinatesOf(qglviewer::Vec(point.x(), point.y(), point.z()));
        return QPointF(at.x, at.y) * ratio;
    };
    // Screen y grows downwards, so the smallest y is the highest visible point of the pile head.
    // All tube numbers share one line above it.
    double headTop = std::numeric_limits<double>::max();
    for (const QVector2D &corner : pileOutline(m_fPileRadius))
        headTop = std::min(headTop, onScreen(QVector3D(corner, head)).y());

    QVector<PlacedLabel> labels;
    QVector<ScreenLabel> boxes;
    const auto add = [&labels, &boxes](const QVector3D &anchor, const QByteArray &text, const QPointF &at,
                                       const QPointF &baseline, const QPointF &step) {
        const QSizeF size = bitmapLabelSize(text);
        // The baseline is the lower edge of the text, hence the box starts one text height above
        // it.
        const QRectF box(QPointF(baseline.x(), baseline.y() - size.height()), size);
        labels.append({anchor, text, box, (baseline - at).toPoint()});
        // Both lists grow together, so that index i means the same label when the shifts are
        // applied below.
        boxes.append({box, step * size.height()});
    };
    for (int k = 0; k < m_iTubeCount; ++k) {
        const QVector3D top(tubePosition(k, m_iTubeCount, m_fPileRadius), head);
        const QPointF tube = onScreen(top);
        const QByteArray text = QByteArray::number(k + 1);
        // Half the text width is taken off to centre the number over its tube.
        add(top, text, tube, QPointF(tube.x() - bitmapLabelSize(text).width() / 2.0, headTop - TUBE_LABEL_GAP * ratio),
            TUBE_LABEL_STEP);
    }
    for (const float depth : depthRingDepths(m_fPileHeight)) {
        const QVector3D anchor(m_fPileRadius + LABEL_OFFSET, 0.0f, sceneZ(depth));
        const QPointF at = onScreen(anchor);
        // One decimal, so a depth of 5 reads "5.0"; the text is cut at 16 characters.
        add(anchor, QByteArray::number(double(depth), 'f', 1).left(16), at, at, DEPTH_LABEL_STEP);
    }
    const QVector<QPointF> shifts = separatedLabelShifts(boxes);
    for (int i = 0; i < labels.size(); ++i) {
        labels[i].box.translate(shifts.at(i));
        // The box and the drawing shift move together, so the box still tells where the text is
        // drawn.
        labels[i].shift += shifts.at(i).toPoint();
    }
    return labels;
}

void Hvr3DViewerWidget::drawLabels()
{
    glColor3f(0.0f, 0.0f, 0.0f);
    for (const PlacedLabel &label : placedLabels())
        drawBitmapLabel(label.anchor.x(), label.anchor.y(), label.anchor.z(), label.text, label.shift);
}

void Hvr3DViewerWidget::drawDiscs()
{
    for (const SectionDisc &disc : visibleDiscs(m_lowSpeedMap, m_fPileHeight, m_iTubeCount))
        drawSectionDisc(disc.depth, disc.section, disc.speed);
}

void Hvr3DViewerWidget::drawSectionDisc(float depth, int section, int speed)
{
    const QPair<int, int> tubes = sectionTubes(section);
    // A negative tube number marks a section without a tube pair; it gets no disc.
    if (tubes.first < 0)
        return;
    const float z = sceneZ(depth);
    const QVector3D tube1(tubePosition(tubes.first, m_iTubeCount, m_fPileRadius), z);
    const QVector3D tube2(tubePosition(tubes.second, m_iTubeCount, m_fPileRadius), z);
    const QVector3D colour = discColour(speed, m_iMinSpeed, m_iMaxSpeed);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(colour.x(), colour.y(), colour.z(), DISC_ALPHA);
    glBegin(GL_TRIANGLE_FAN);
    // In a triangle fan all triangles share the first vertex, so the order given by discFan
    // matters.
    for (const QVector3D &vertex : discFan(tube1, tube2))
        glVertex3f(vertex.x(), vertex.y(), vertex.z());
    glEnd();
    // Blending is switched off again so that whatever is drawn next is not mixed with the
    // background.
    glDisable(GL_BLEND);
}
