#!/usr/bin/env python3
"""Writes content/Scenes/Floor9.tmj: a placeholder room until the floor's content lands."""
from tower_floor import placeholder

placeholder("Floor9")
