#ifndef SORTEDWINDOWS_H
#define SORTEDWINDOWS_H

#include <vector>

// The windows of values sorted largest first that the removal rules of the
// critical values take pass by pass: a run of the values, its mean and its
// deviation. A rule drops one value per pass at either end, so that computing
// every window anew costs the square of the count. Here a window's mean comes
// from sums over the values taken once, and its deviation from them as an
// interval known to hold the one computed over the window itself; a test on
// the window's bounds is answered from both ends of that interval, and only a
// test that they answer differently has the deviation computed over the
// window, as before. Every answer, and so every value dropped, is the one that
// computing each window anew gives, bit for bit.
//
// The sums live in memory the thread keeps for the next values, as memory
// asked of the system anew for every section costs more than the sums: one
// SortedWindows at a time on a thread.
class SortedWindows
{
public:
    enum class Deviation {
        AboutTheMean, // the squared deviations from the window's mean, summed
        BySquares     // the summed squares less count times the squared mean
    };

    // The values must stay as they are while the windows are used.
    SortedWindows(const float *sorted, int count, Deviation deviation);

    // Mean and deviation of the values first .. first + size - 1 (size >= 1),
    // as the rules compute them, and the tests on the bounds
    // mean -/+ factor * deviation.
    class Pass
    {
    public:
        // lower >= value, value > lower, value >= upper and value < upper.
        bool lowerReaches(float value);
        bool aboveLower(float value);
        bool reachesUpper(float value);
        bool belowUpper(float value);

    private:
        friend class SortedWindows;
        Pass(const SortedWindows &windows, int first, int size, double factor);
        template <typename Test>
        bool answer(Test test);
        void computeDeviation();

        const SortedWindows *m_windows;
        int m_first;
        int m_size;
        double m_factor;
        double m_mean = 0.0;
        // Bounds of the deviation; equal once it is known.
        double m_lowDeviation = 0.0;
        double m_highDeviation = 0.0;
    };

    Pass pass(int first, int size, double factor) const;

    // The same computations over a run of values, one by one; the
    // deviations are 0 for a single value.
    static double meanOf(const float *values, int count);
    static long double squaredDeviations(const float *values, int count, double mean);
    static double deviationAboutTheMean(const float *values, int count, double mean);
    static double deviationBySquares(const float *values, int count, double mean);

private:
    long double sum(int first, int size) const;
    void deviationBounds(int first, int size, double mean, double *low, double *high) const;
    double exactDeviation(int first, int size, double mean) const;

    const float *m_values;
    int m_count;
    Deviation m_deviation;
    // Running sums from the first value, each added in order as a window
    // from the first value adds them: sums of the values, of their squares,
    // and of the values' distances from the middle value and their squares.
    struct RunningSums
    {
        std::vector<long double> values;
        std::vector<long double> squares;
        std::vector<long double> distances;
        std::vector<long double> squaredDistances;
    };
    static RunningSums &threadSums();

    const std::vector<long double> &m_sums;
    const std::vector<long double> &m_squares;
    const std::vector<long double> &m_distances;
    const std::vector<long double> &m_squaredDistances;
    float m_middle = 0.0f;
    long double m_absoluteDistances = 0.0L;
    // Every sum of a run of the values comes out exact, whatever order it
    // is added in: differences of the running sums are then the sums.
    bool m_exactSums = false;
    // The intervals hold: every value is finite.
    bool m_bounded = false;
};

#endif // SORTEDWINDOWS_H
