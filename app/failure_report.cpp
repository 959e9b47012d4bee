#include "app/failure_report.h"
#include "base/data_folder.h"
#include "base/file_problem.h"
#include "app/shown_value.h"

#include <iostream>

std::string whyLoadFailed(const std::string& file)
{
    const std::string problem = fileProblem(dataFile(file));
    return problem.empty() ? "is damaged (it cannot be decoded)" : problem;
}

void reportFailure(std::ostream& log, const std::string& what, const std::string& file, const std::string& reason)
{
    // Both may name a folder the player gave: one line of sensible length
    // whatever the name holds.
    const std::string line = shownValue(what) + ": " + shownValue(file) + " " + reason;
    std::cerr << line << std::endl;
    log << line << std::endl;
}

void reportLoadFailure(std::ostream& log, const std::string& what, const std::string& file)
{
    reportFailure(log, what, file, whyLoadFailed(file));
}
