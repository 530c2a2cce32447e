"""The athletes' bodies, heads, kits and portraits; the referee, the mascot and the balls."""
