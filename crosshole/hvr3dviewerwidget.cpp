#include "hvr3dviewerwidget.h"

#include "bitmaplabel.h"
#include "sectionlayout.h"
#include "viewstate.h"

#include <QImage>
#include <QPixmap>

namespace {

constexpr float LABEL_LIFT = 0.3f;
constexpr float TICK_LENGTH = 0.4f;
constexpr float LABEL_OFFSET = 0.5f;
constexpr float DISC_ALPHA = 0.9f;

const GLfloat TUBE_COLOURS[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}};

void drawRing(float radius, float z)
{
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
    m_iTubeCount = tubeCountForSections(count);
}

void Hvr3DViewerWidget::reset()
{
    // Before the context exists initializeGL runs init by itself.
    if (!isValid())
        return;
    makeCurrent();
    init();
    doneCurrent();
    update();
}

void Hvr3DViewerWidget::saveCroppedScreenshot()
{
    const QString path = croppedScreenshotPath(getCurrentDataDir());
    if (path.isEmpty())
        return;
    const QPixmap picture = grab(QRect(0, 0, -1, -1));
    picture.copy(middleThird(picture.size())).save(path, "png");
}

void Hvr3DViewerWidget::init()
{
    setBackgroundColor(Qt::white); // also the clear colour
    camera()->setSceneCenter(qglviewer::Vec(0.0, 0.0, 0.0));
    const double halfHeight = sceneHalfHeight(m_fPileHeight);
    setSceneBoundingBox(qglviewer::Vec(-3.0, -3.0, -halfHeight), qglviewer::Vec(3.0, 3.0, halfHeight));
    camera()->setPosition(qglviewer::Vec(1.0352763, 3.8637033, m_fCameraHeight));
    camera()->lookAt(m_lookAt);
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
    glDisable(GL_LIGHTING);
    drawPileOutline();
    drawTubes();
    drawDepthRings();
    drawDiscs();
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
        glColor3f(0.0f, 0.0f, 0.0f);
        drawBitmapLabel(tube.x(), tube.y(), head - LABEL_LIFT, QByteArray::number(k + 1));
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
    drawBitmapLabel(m_fPileRadius + LABEL_OFFSET, 0.0f, z, QByteArray::number(double(depth), 'f', 1).left(16));
    drawLine(QVector3D(m_fPileRadius, 0.0f, z), QVector3D(m_fPileRadius + TICK_LENGTH, 0.0f, z));
}

void Hvr3DViewerWidget::drawDiscs()
{
    for (const SectionDisc &disc : visibleDiscs(m_lowSpeedMap, m_fPileHeight, m_iTubeCount))
        drawSectionDisc(disc.depth, disc.section, disc.speed);
}

void Hvr3DViewerWidget::drawSectionDisc(float depth, int section, int speed)
{
    const QPair<int, int> tubes = sectionTubes(section);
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
    for (const QVector3D &vertex : discFan(tube1, tube2))
        glVertex3f(vertex.x(), vertex.y(), vertex.z());
    glEnd();
    glDisable(GL_BLEND);
}
