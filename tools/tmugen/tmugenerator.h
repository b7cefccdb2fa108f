#ifndef TMUGENERATOR_H
#define TMUGENERATOR_H

#include "fileheader.h"
#include "generatoroptions.h"
#include "pointdesign.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QString>
#include <QVector>

class ConcreteProfile;
class RandomSource;

// Synthetic .tmu files of every kind, deterministic from the seed. The
// design (depths, speeds, onsets, flaws, clipping) is made when the object
// is built and can be queried per file slot; the records follow from it.
// Points are designed deepest first, as the instruments record them, and
// stored so unless they run top-down: a top-down file holds the records of
// the upward file of its seed in reverse order, but for the points the
// newer single-hole storage leaves out and a stray first record.
class TmuGenerator
{
public:
    // The largest pile: its points stay within the deepest plausible depth
    // at the usual spacing of 100 mm.
    static constexpr int MaxPoints = 8000;

    explicit TmuGenerator(const GeneratorOptions &options);

    // Empty when the options can be generated, else what is wrong with them.
    static QString optionsError(const GeneratorOptions &options);
    static QString defaultVersion(const GeneratorOptions &options);

    QString version() const { return m_version; }
    bool isRaw() const;
    int pointCount() const { return m_points.size(); }
    int sectionCount() const { return m_sectionCount; }
    int sampleCount() const { return m_options.samples; }
    double sampleInterval() const; // us
    const PointDesign &pointDesign(int slot) const { return m_points.at(designIndexOf(slot)); }
    // Sample at which the burst of a section starts.
    int designedOnset(int slot, int section) const { return pointDesign(slot).onset[section]; }

    // The records in the order FileOperation::writeWholeFile takes them: the
    // last list element is file slot 0. infos stays empty for a raw file.
    void build(FileHeader *header, QList<WaveGroupPtr> *groups, QList<WaveAnalyzeInfoPtr> *infos) const;
    bool write(const QString &fileName) const;

private:
    // The design of a file slot, counted from the deepest point up; the
    // same mapping leads back from a design to its slot.
    int designIndexOf(int slot) const { return m_options.topDown ? pointCount() - 1 - slot : slot; }
    bool hasDepths() const;
    void designHeader(RandomSource *random);
    void designInstrument(RandomSource *random);
    void designAnalysedHeader();
    void designCrossHoleHeader(RandomSource *random);
    void designSingleHoleHeader(RandomSource *random);
    void designStrengthHeader(RandomSource *random);
    void designDepths(RandomSource *random);
    void designPoints(RandomSource *random);
    void designPresence(PointDesign *point, RandomSource *random) const;
    qint32 distanceOf(int slot, int section) const;
    double speedOf(const PointDesign &point, int section, const ConcreteProfile &profile, double regionSpeed,
                   RandomSource *random) const;
    double travelTimeOf(const PointDesign &point, int section) const;
    double recordTimeOf(const PointDesign &point, int section) const;
    void designTiming();
    int fittingInterval() const;
    void designClipping(RandomSource *random);
    void finishHeader();

    WaveGroupPtr rawGroup(int index) const;
    void buildAnalysis(const QList<WaveGroupPtr> &groups, QList<WaveAnalyzeInfoPtr> *infos, FileHeader *header) const;
    void convertGroup(int index, WaveGroup *group) const;

    GeneratorOptions m_options;
    QString m_version;
    int m_sectionCount;
    double m_crackDepth = 0.0; // mm
    FileHeader m_header;
    QVector<PointDesign> m_points;
};

#endif // TMUGENERATOR_H
