#pragma once
// A Debian package installed with apt for a test and purged again afterwards, together with
// anything apt installed for it, so the machine is left as it was. A package has one name for
// the whole machine, so one such test at a time holds a machine-wide lock, whichever build it
// comes from.
#include <filesystem>
#include <string>
#include <vector>

namespace zeltra::package {

class InstalledPackage {
public:
    // Purges what an interrupted run may have left, then installs `deb` (as a user would:
    // apt-get install ./file.deb), its output in `log_folder`. Needs root.
    InstalledPackage(std::string name, const std::filesystem::path& deb, std::filesystem::path log_folder);
    ~InstalledPackage();
    InstalledPackage(const InstalledPackage&) = delete;
    InstalledPackage& operator=(const InstalledPackage&) = delete;

    // Empty once installed; else what went wrong.
    const std::string& problem() const { return problem_; }

    // Purges the package and what apt installed for it; what went wrong, or empty.
    std::string purge();

private:
    bool take_lock();
    // Runs an apt or dpkg command; its output goes to `step`.stdout and .stderr in the log folder.
    // Its exit status.
    int run(const std::string& step, std::vector<std::string> command);
    std::string output_of(const std::string& step) const;

    std::string name_;
    std::filesystem::path log_folder_;
    std::vector<std::string> installed_;  // the package and the packages apt added for it
    int lock_ = -1;
    std::string problem_;
};

}  // namespace zeltra::package
