#ifndef HVR3DVIEWERWIDGET_H
#define HVR3DVIEWERWIDGET_H

#include "pilescene.h"

#include <QByteArray>
#include <QGLViewer/qglviewer.h>
#include <QPoint>
#include <QRectF>
#include <QVector3D>
#include <QVector>

// The pile in three dimensions: wire cylinder, access tubes, metre rings and
// a translucent disc between the tubes of a section wherever its speed lies
// below the threshold. The pile axis is z, the head up on screen.
class Hvr3DViewerWidget : public QGLViewer
{
    Q_OBJECT

public:
    explicit Hvr3DViewerWidget(QWidget *parent = nullptr);

    void setData(const LowSpeedMap &map);
    void clearData();
    const LowSpeedMap &lowSpeedMap() const { return m_lowSpeedMap; }
    void setSpeedRange(int minimum, int maximum);
    void setPileSize(float height, float radius);
    // The tubes of the file's profiles (tubeCountOf).
    void setSectionCount(int count);
    int tubeCount() const { return m_iTubeCount; }
    // Puts the camera back to its start and repaints.
    void reset();
    // Saves the middle third of the picture as a PNG file at path; false when
    // it could not be written, with the system's text of why in *error where
    // there is one. A picture that is not written whole leaves no file.
    bool saveCroppedScreenshot(const QString &path, QString *error);

    // A text of the scene: its anchor in world coordinates, where it stands
    // on screen (device pixels, y down) and its shift from the anchor there.
    struct PlacedLabel
    {
        QVector3D anchor;
        QByteArray text;
        QRectF box;
        QPoint shift;
    };
    // The tube numbers in a row above the pile head, each over its tube, then
    // the depth of each ring beside it; a label that would cover one before
    // it stands moved apart. As the last frame drawn was seen.
    QVector<PlacedLabel> placedLabels() const;

protected:
    void init() override;
    void draw() override;

private:
    void drawScene();
    void drawPileOutline();
    void drawTubes();
    void drawDepthRings();
    void drawDepthRing(float depth);
    void drawLabels();
    void drawDiscs();
    void drawSectionDisc(float depth, int section, int speed);
    float sceneZ(float depth) const { return depth - m_fPileHeight / 2.0f; }

    float m_fCameraHeight = 2.0f;
    qglviewer::Vec m_lookAt = qglviewer::Vec(0.0, 0.0, 0.0);
    int m_iTubeCount = 3;
    float m_fPileHeight = 12.0f;
    float m_fPileRadius = 1.2f;
    LowSpeedMap m_lowSpeedMap;
    int m_iMinSpeed = 3500;
    int m_iMaxSpeed = 5000;
};

#endif // HVR3DVIEWERWIDGET_H
