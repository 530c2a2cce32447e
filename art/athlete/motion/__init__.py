"""Animation of the shared skeleton: a small pose language, its solver, and the clips written in it."""
