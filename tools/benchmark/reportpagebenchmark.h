#ifndef REPORTPAGEBENCHMARK_H
#define REPORTPAGEBENCHMARK_H

// Time to render every report page of a generated 1200-point six-section pile
// (2048 samples) at the page-image size, 2008 x 2480 px, against the time to
// fill as many images of that size with one colour; prints both, their ratio
// and the pages per second. Needs a QGuiApplication.
class ReportPageBenchmark
{
public:
    void run();
};

#endif // REPORTPAGEBENCHMARK_H
