/*
 * Installs a .deb with apt-get as root for a test and purges it afterwards, logging each apt step
 * to its own files. The constructor takes a machine-wide flock, purges any leftover install and
 * simulates the install to list what apt would add. It refuses upgrades and removals, then
 * installs; any failure goes into problem_ and stops the steps after it. purge, called directly or
 * by the destructor, removes every package in installed_ and checks that dpkg and the file system
 * no longer hold it.
 */
#include "package/installed_package.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "headless/child_process.hpp"

namespace zeltra::package {

namespace {

const std::vector<std::string> apt_environment{"DEBIAN_FRONTEND=noninteractive"};

// Other apt users on the machine (a set-up installing packages) hold dpkg's lock for a while.
std::vector<std::string> apt_get(std::vector<std::string> arguments) {
    // The options go in front of the caller's arguments; the lock timeout makes apt-get wait up to
    // 300 seconds for dpkg's lock instead of failing at once.
    arguments.insert(arguments.begin(), {"apt-get", "--quiet", "--option", "DPkg::Lock::Timeout=300"});
    return arguments;
}

bool known_to_dpkg(const std::string& name) {
    int status = -1;
    // Only the exit status is used: dpkg-query --show exits non-zero for a package it does not
    // know.
    headless::run_and_capture({"dpkg-query", "--show", name}, &status);
    return status == 0;
}

}  // namespace

InstalledPackage::InstalledPackage(std::string name, const std::filesystem::path& deb, std::filesystem::path log_folder)
    : name_(std::move(name)), log_folder_(std::move(log_folder)) {
    if (geteuid() != 0) {
        problem_ = "installing " + name_ + " with apt needs root";
        return;
    }
    if (!std::filesystem::exists(deb)) {
        problem_ = deb.string() + " is missing: cpack makes it (the test linux_package_build)";
        return;
    }
    std::filesystem::create_directories(log_folder_);
    // take_lock has already set problem_ when it fails.
    if (!take_lock()) return;
    // A run that was killed before it could purge left it installed.
    if (known_to_dpkg(name_)) run("package_leftover_purge", apt_get({"purge", "--yes", name_}));

    // What apt would install beside it, to purge afterwards; nothing it would upgrade or remove,
    // which purging could not undo.
    if (run("package_install_plan", apt_get({"install", "--simulate", deb.string()})) != 0) {
        problem_ = "apt cannot install " + deb.string() + ":\n" + output_of("package_install_plan");
        return;
    }
    std::istringstream plan(output_of("package_install_plan"));
    for (std::string line; std::getline(plan, line);) {
        std::istringstream words(line);
        std::string action, package, next;
        // Simulated lines read "Inst name [old version] (new ...)" for an upgrade and "Remv name
        // ..." for a removal, so a bracket after the name marks an upgrade.
        words >> action >> package >> next;
        if (action == "Remv" || (action == "Inst" && next.starts_with('['))) {
            problem_ = "installing " + name_ + " would change a package already installed: " + line;
            return;
        }
        if (action == "Inst") installed_.push_back(package);
    }
    const int status = run("package_install", apt_get({"install", "--yes", deb.string()}));
    // installed_ is already filled here, so even a failed install is purged later.
    if (status != 0) {
        problem_ = "apt-get install " + deb.string() + " failed with status " + std::to_string(status) + ":\n" +
                   output_of("package_install");
    }
}

// Another build's run holds it for a minute or two; several may queue.
bool InstalledPackage::take_lock() {
    const std::string path = "/run/lock/zeltra-package-test.lock";
    lock_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    // If open failed the loop is skipped and the check below reports it; otherwise the lock is
    // tried again once a second.
    while (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            problem_ = "another test held " + path + " for 10 minutes";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (lock_ < 0) problem_ = "cannot open " + path;
    return lock_ >= 0;
}

InstalledPackage::~InstalledPackage() {
    purge();
    if (lock_ >= 0) close(lock_);
}

std::string InstalledPackage::purge() {
    // Empty when the constructor stopped before reading the plan, or when purge already ran, so a
    // second call such as the destructor's does nothing.
    if (installed_.empty()) return {};
    // Its files, to see them gone.
    std::vector<std::filesystem::path> files;
    // The list is taken before purging, while dpkg still knows the package's files.
    std::istringstream listed(headless::run_and_capture({"dpkg-query", "--listfiles", name_}));
    for (std::string line; std::getline(listed, line);) {
        if (line.starts_with('/') && !std::filesystem::is_directory(line)) files.emplace_back(line);
    }
    auto command = apt_get({"purge", "--yes"});
    command.insert(command.end(), installed_.begin(), installed_.end());
    // Cleared before the purge runs, so a failing purge is reported once and is not retried by the
    // destructor.
    installed_.clear();
    if (const int status = run("package_purge", command); status != 0) {
        return "apt-get purge failed with status " + std::to_string(status) + ":\n" + output_of("package_purge");
    }
    if (known_to_dpkg(name_)) return "dpkg still knows " + name_ + " after the purge";
    for (const auto& file : files) {
        // symlink_status checks the entry itself, so a dangling symlink left behind still counts.
        if (std::filesystem::exists(std::filesystem::symlink_status(file))) return file.string() + " is left after the purge";
    }
    return {};
}

int InstalledPackage::run(const std::string& step, std::vector<std::string> command) {
    headless::ProcessOptions options;
    options.arguments = std::move(command);
    options.environment_changes = apt_environment;
    options.stdout_path = (log_folder_ / (step + ".stdout")).string();
    options.stderr_path = (log_folder_ / (step + ".stderr")).string();
    headless::ChildProcess process(options);
    // A child still running after ten minutes yields no value, which is reported as status -1.
    return process.wait_for_exit(std::chrono::minutes(10)).value_or(-1);
}

std::string InstalledPackage::output_of(const std::string& step) const {
    return headless::read_file((log_folder_ / (step + ".stdout")).string()) +
           headless::read_file((log_folder_ / (step + ".stderr")).string());
}

}  // namespace zeltra::package
