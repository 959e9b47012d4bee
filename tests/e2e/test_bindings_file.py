"""An odd "bindings.txt" in the real game: a named pipe in its place is never
waited for (start-up goes on with the default keys and the window closes as
usual), and the log explains a file's unknown key names and shared keys."""

import os
import unittest

from harness import GameTestCase
from support import (EXIT_TIMEOUT, ROUTE_KEYS, STARTUP_TIMEOUT, quit_from_menu, start_from_normal_list,
                     tap_until_log, wait_for_menu)


class BindingsFileTest(GameTestCase):

    def test_a_pipe_is_not_waited_for_and_the_default_keys_grab(self):
        workdir = self.make_workdir()
        os.mkfifo(workdir.file("bindings.txt"))   # nobody will ever write into it
        run = self.start_game(1280, 800, workdir=workdir)
        run.wait_for_log("bindings.txt is not a regular file, using default keys", STARTUP_TIMEOUT)
        wait_for_menu(run)
        start_from_normal_list(run, "1")
        # E, P, L and D grab: the first catch brings the music in.
        tap_until_log(run, ROUTE_KEYS, "first grab !", timeout=120)
        run.close_window()
        result = run.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(result.status, 0, result.stderr)
        self.assertEqual(result.log[-1], "Exiting !")
        self.assertIn("profile saved", result.stderr_lines)

    def test_the_log_names_unknown_key_names_and_shared_keys(self):
        run = self.start_game(1280, 800, add={"bindings.txt": "CUBES Q\nCITRUS Q\nDODEC numpad3\nPYRAM D\n"})
        wait_for_menu(run)
        result = quit_from_menu(run)
        self.assertEqual(result.status, 0, result.stderr)
        start = result.log.index("using bindings.txt keys")
        self.assertEqual(result.log[start + 1:start + 3], [
            'bindings.txt: "numpad3" is not a key name; DODEC gets its default key L',
            "bindings.txt: CUBES and CITRUS share the key Q",
        ])


if __name__ == "__main__":
    unittest.main()
