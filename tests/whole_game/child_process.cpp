/*
 * Starts a program with its standard output and standard error in one file, and waits for it at
 * the latest when the object is destroyed.
 */
#include "tests/whole_game/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>
#include <utility>

namespace vlmr {

ChildProcess::ChildProcess(std::vector<std::string> command, std::string outputFile)
    : _outputFile(std::move(outputFile)) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _outputFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order they are added, so this one must follow the open for both streams
  // to share the file and its write position.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() { End(SIGTERM); }

std::string ChildProcess::Output() const {
  std::ifstream file(_outputFile);
  return {std::istreambuf_iterator<char>(file), {}};
}

int ChildProcess::Wait() {
  int status = 0;
  // The id is set to 0 as the child is reaped, so a second Wait or End, or the destructor after
  // either, does not signal or wait for a number that the system may have given to another
  // process.
  if (_id > 0) waitpid(std::exchange(_id, 0), &status, 0);
  return status;
}

int ChildProcess::End(int signal) {
  if (_id > 0) kill(_id, signal);
  return Wait();
}

}  // namespace vlmr
